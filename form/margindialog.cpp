/*
 * Runs the model of a margin dialog over its layout. Form_Load fills the boxes from the settings
 * file, and boxesHoldNumbers checks the millimetre boxes. cmd_gravar_Click writes every box and
 * closes through cmd_exit_Click, which empties them, while GotFocus and KeyPress apply each box's
 * editing aids by its position. The open flag and the box texts are the state these share; a save
 * that fails leaves both as they were, apart from blank boxes that took their save standard.
 */
#include "form/margindialog.h"

#include "form/selection.h"
#include "platform/errors.h"
#include "platform/vb.h"
#include "settings/fields.h"
#include "settings/settings.h"

#include <cmath>
#include <limits>

MarginDialogLayout::Caption marginCaption(const char* name, const QString& caption, int left, int top, int width,
                                          int height, int index, bool centred)
{
    MarginDialogLayout::Caption c;
    c.label.name = QString::fromLatin1(name);
    c.label.caption = caption;
    c.label.move(left, top, width, height);
    c.index = index;
    c.centred = centred;
    return c;
}

void placeMarginButtons(MarginDialogLayout& layout, int top, const int (&lefts)[3], const int (&widths)[3],
                        int height, const int (&tabIndexes)[3])
{
    CommandButton* buttons[] = {&layout.cmd_gravar, &layout.cmd_teste, &layout.cmd_exit};
    const char* names[] = {"cmd_gravar", "cmd_teste", "cmd_exit"};
    const char* captions[] = {"&Gravar Margens", "&Impressão de Teste", "&Sair"};
    for (int i = 0; i < 3; ++i) {
        buttons[i]->name = QString::fromLatin1(names[i]);
        buttons[i]->caption = QString::fromUtf8(captions[i]);
        buttons[i]->move(lefts[i], top, widths[i], height);
        buttons[i]->tabIndex = tabIndexes[i];
    }
}

MarginDialog::MarginDialog(Workstation& ws, MarginDialogLayout layout) : ws_(ws), layout_(std::move(layout)) {}

TextBox& MarginDialog::box(const QString& name, int index)
{
    // Linear search by name and element; the first match wins.
    for (MarginBox& b : layout_.boxes)
        if (b.box.name == name && b.index == index)
            return b.box;
    vberr::raise(vberr::InvalidPropertyIndex, name);
}

void MarginDialog::Form_Load()
{
    open_ = true;
    // Emptied first, so that without a settings file no text from an earlier opening remains.
    for (MarginBox& b : layout_.boxes)
        b.box.text.clear();
    const QString file = settingsPath(ws_.files);
    if (ws_.files.fileExists(file))
        for (MarginBox& b : layout_.boxes)
            b.box.text = le_ini(ws_.profile, file, layout_.section, b.key, QString());
    // A stored value of only blanks counts as missing, so "  " becomes the load standard.
    for (MarginBox& b : layout_.boxes)
        if (vb::Trim(b.box.text).isEmpty())
            b.box.text = b.loadStandard;
    loaded();
}

bool MarginDialog::boxesHoldNumbers()
{
    for (MarginBox& b : layout_.boxes) {
        // Boxes without a name are never checked, and a blank box passes because the save gives it
        // its standard.
        if (b.named.isEmpty() || vb::Trim(b.box.text).isEmpty())
            continue;
        // The number rules of the margins themselves: decimal comma, "." only between thousands,
        // and a value a margin variable can hold.
        const auto mm = vb::parseNumber(b.box.text);
        // A parsed number whose size exceeds the largest float is refused just like text that does
        // not parse.
        if (mm && std::fabs(*mm) <= std::numeric_limits<float>::max())
            continue;
        tryStep([&] {
            ws_.messages.show(QStringLiteral("A margem ") + b.named + QStringLiteral(" não é um número: \"") +
                                  b.box.text +
                                  QStringLiteral("\".\nInforme a Margem em milímetros, com vírgula decimal "
                                                 "(por exemplo 2,5)."),
                              mb::Exclamation);
        });
        // Only the first failing box is reported; the loop stops here.
        focusRequest = &b.box;
        return false;
    }
    return true;
}

void MarginDialog::cmd_gravar_Click()
{
    if (!boxesHoldNumbers())
        return;
    std::vector<ProfileFile::Change> changes;
    for (MarginBox& b : layout_.boxes) {
        // The standard goes into the box itself, so after a failed save the box shows it.
        if (vb::Trim(b.box.text).isEmpty())
            b.box.text = b.saveStandard;
        changes.push_back({layout_.section, b.key, b.box.text});
    }
    // A save that could not be written keeps the dialog open with what was typed, after its
    // message, so the operator may try again.
    if (saveSettings(ws_, changes))
        cmd_exit_Click();
}

void MarginDialog::cmd_exit_Click()
{
    open_ = false;
    for (MarginBox& b : layout_.boxes)
        b.box.text.clear();
}

void MarginDialog::GotFocus(int i)
{
    // at() throws std::out_of_range for a position past the last box.
    MarginBox& b = layout_.boxes.at(static_cast<size_t>(i));
    if (b.selectsOnFocus)
        seleciona_texto(b.box);
}

int16_t MarginDialog::KeyPress(int i, int16_t keyAscii)
{
    switch (layout_.boxes.at(static_cast<size_t>(i)).filter) {
    case KeyFilter::Inteiro:
        return so_inteiro(keyAscii);
    case KeyFilter::Decimal:
        return so_decimal(keyAscii);
    case KeyFilter::None:
        break;
    }
    // A box with no filter passes every key through unchanged.
    return keyAscii;
}
