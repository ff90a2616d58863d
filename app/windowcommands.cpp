#include "app/windowcommands.h"

#include "platform/errors.h"
#include "settings/keys.h"
#include "settings/settings.h"

void cmd_sair_Click(Program& p, const MainWindowEvents& events)
{
    MainForm& f = p.form;
    const QString config = qs(ini::kConfig);
    auto key = [&](std::string_view name, const QString& value) {
        return ProfileFile::Change{config, qs(name), value};
    };
    // One rewrite: a disk that cannot take it is told once and leaves the file as it was. The
    // program ends either way, as the operator asked.
    saveSettings(p.ws, {key(ini::kReferencia, f.txtcliente.text), key(ini::kArquivo, f.txtarquivo.text),
                        key(ini::kLote, f.txtlote.text), key(ini::kIntensidade, f.cmbintensidade.text),
                        key(ini::kVelocidade, f.cmbvelocidade.text), key(ini::kTipo, f.cmbtipo.text)});
    if (events.endProgram)
        events.endProgram();
}

void Form_Unload(Program& p, const MainWindowEvents& events)
{
    if (!events.closeDialog)
        return;
    for (const QString& dialog : kMarginDialogs)
        tryStep([&] { events.closeDialog(p, dialog); });
}

void Form_Resize(MainForm& form)
{
    form.height = MainForm::kHeight;
    form.width = MainForm::kWidth;
}

void Frame4_DblClick(MainForm& form) { form.Frame2.visible = !form.Frame2.visible; }

void txtgrade_DblClick(TextBox& field) { field.locked = !field.locked; }
