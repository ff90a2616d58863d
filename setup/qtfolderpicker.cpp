#include "setup/qtfolderpicker.h"

#include "widgets/controlwidgets.h"
#include "widgets/keyboardreturn.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>

namespace {

// Qt writes the browser's dates in the process's locale: English month names where the machine
// names none. The workstation's browser wrote them the Brazilian way, as the rest of it reads.
class BrazilianDates : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        constexpr int modifiedColumn = 3;
        if (role == Qt::DisplayRole && index.column() == modifiedColumn)
            if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel()))
                return QLocale(QLocale::Portuguese, QLocale::Brazil)
                    .toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }
};

// Gives the keyboard back as it answers, while its window still shows: once it is off the
// screen the manager hands the keyboard on at once, and past a tool window such as the
// printer-parameters dialog, to the window used before it, another application perhaps.
class Browser : public QFileDialog {
public:
    Browser(QWidget* parent, const QString& title, const QString& at) : QFileDialog(parent, title, at), parent_(parent) {}
    void done(int result) override
    {
        if (parent_ && parent_->isVisible())
            giveBackKeyboard(parent_, winId());
        QFileDialog::done(result);
    }

private:
    QPointer<QWidget> parent_;
};

}  // namespace

QString QtFolderPicker::browse(Owner owner, const QString& title, const QString& start)
{
    const QPointer<QWidget> parent = owner ? QWidget::find(static_cast<WId>(owner)) : nullptr;
    const QString local = QDir::fromNativeSeparators(start.trimmed());
    const QString at = !local.isEmpty() && QFileInfo(local).isDir()
                           ? local
                           : QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    Browser dialog(parent, title, at);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setProxyModel(new BrazilianDates(&dialog));
    typeNoAccessKeys(&dialog);
    // Modal to its owner alone: the main window stays usable while the browser is up, as it is
    // while the printer-parameters dialog is.
    if (parent)
        dialog.setWindowModality(Qt::WindowModal);
    const int answer = dialog.exec();
    if (answer != QDialog::Accepted)
        return {};
    const QString folder = dialog.selectedFiles().value(0);
    return folder.isEmpty() ? QString() : QDir::toNativeSeparators(folder);
}
