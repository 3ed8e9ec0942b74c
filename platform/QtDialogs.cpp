#include "platform/QtDialogs.h"

#include "platform/PageSetupDialog.h"

#include "platform/AppInfo.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

QWidget *dialogParent()
{
    return QApplication::activeWindow();
}

constexpr int kButtonMask = 0x0F;
constexpr int kIconMask = 0x70;
constexpr int kEffectsFlag = 0x100;

} // namespace

QStringList nameFiltersFromVbFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i).trimmed();
        QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &pattern : patterns) {
            pattern = pattern.trimmed();
            // "*.*" means every file; here many names have no dot at all.
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        // A description that already ends in its own pattern list, "Text files (*.txt )",
        // loses it, so Qt shows one list and reads the patterns from it.
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        if (open > 0 && description.endsWith(QLatin1Char(')'))
            && description.mid(open + 1, description.size() - open - 2).trimmed()
                == parts.at(i + 1).trimmed())
            description = description.left(open).trimmed();
        filters << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

QString messageTextForDisplay(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

int QtDialogs::messageBox(const QString &text, int style, const QString &title)
{
    QMessageBox box(dialogParent());
    box.setWindowTitle(title.isEmpty() ? AppInfo::title() : title);
    box.setText(messageTextForDisplay(text));
    box.setTextFormat(Qt::PlainText);
    switch (style & kIconMask) {
    case vbQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case vbInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    switch (style & kButtonMask) {
    case vbYesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case vbYesNo: {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Qt would make No the escape button, so Esc or the close button would answer No,
        // and "No" to a save question throws the user's work away. A dismissed question is
        // answered by a Cancel button that is never shown.
        QAbstractButton *dismiss = box.addButton(QMessageBox::Cancel);
        dismiss->hide();
        box.setEscapeButton(dismiss);
        break;
    }
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return vbYes;
    case QMessageBox::No:
        return vbNo;
    case QMessageBox::Cancel:
        return vbCancel;
    default:
        // Closed some other way: a question counts as dismissed, an OK box as OK.
        return (style & kButtonMask) == vbOKOnly ? vbOK : vbCancel;
    }
}

static QString runFileDialog(QFileDialog::AcceptMode mode, const QString &filter, int &filterIndex)
{
    QFileDialog dialog(dialogParent());
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    const QStringList filters = nameFiltersFromVbFilter(filter);
    dialog.setNameFilters(filters);
    if (filterIndex >= 1 && filterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(filterIndex - 1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    if (const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter()); chosen >= 0)
        filterIndex = int(chosen) + 1;
    return dialog.selectedFiles().constFirst();
}

QString QtDialogs::showOpen(const QString &filter, int filterIndex)
{
    return runFileDialog(QFileDialog::AcceptOpen, filter, filterIndex);
}

QString QtDialogs::showSave(const QString &filter, int filterIndex)
{
    return runFileDialog(QFileDialog::AcceptSave, filter, filterIndex);
}

QString QtDialogs::showSaveChoosingType(const QString &filter, int &filterIndex)
{
    return runFileDialog(QFileDialog::AcceptSave, filter, filterIndex);
}

QString QtDialogs::chooseFolder(const QString &title, const QString &folder)
{
    return QFileDialog::getExistingDirectory(dialogParent(), title, folder);
}

std::optional<printing::PrintLayout> QtDialogs::showPageSetup(const printing::PrintLayout &current)
{
    return runPageSetupDialog(current, dialogParent());
}

std::optional<FontChoice> QtDialogs::showFont(int flags)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, dialogParent());
    if (!ok)
        return std::nullopt;
    FontChoice choice;
    choice.name = font.family();
    choice.size = static_cast<float>(font.pointSizeF());
    choice.bold = font.bold();
    choice.italic = font.italic();
    choice.underline = font.underline();
    choice.strikethru = font.strikeOut();
    // Qt's font dialog has no colour box; the effects flag asks for one, so offer it next.
    if (flags & kEffectsFlag) {
        const QColor color = QColorDialog::getColor(Qt::black, dialogParent());
        if (!color.isValid())
            return std::nullopt;
        choice.color = color.rgb() & 0xFFFFFF;
    }
    return choice;
}

std::optional<int> QtDialogs::inputNumber(const QString &prompt, const QString &title, int value,
                                          int minimum, int maximum)
{
    bool ok = false;
    const int number =
        QInputDialog::getInt(dialogParent(), title.isEmpty() ? AppInfo::title() : title, prompt,
                             value, minimum, maximum, 1, &ok);
    if (!ok)
        return std::nullopt;
    return number;
}

} // namespace platform
