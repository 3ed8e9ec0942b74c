#include "app/frmVersions.h"

#include "editor/DocumentFile.h"
#include "editor/TextCounts.h"
#include "recovery/WordDiff.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace app {

namespace {

QString wordsText(const QTextDocument &document)
{
    const qint64 words = editor::countText(document.toPlainText()).words;
    return words == 1 ? QStringLiteral("1 word")
                      : QStringLiteral("%1 words").arg(QLocale().toString(words));
}

// Removed words struck through in red, added ones underlined in green: marked by more than
// their colour.
QTextCharFormat removedMark()
{
    QTextCharFormat format;
    format.setFontStrikeOut(true);
    format.setForeground(QColor(0x9c, 0x00, 0x06));
    format.setBackground(QColor(0xff, 0xc7, 0xce));
    return format;
}

QTextCharFormat addedMark()
{
    QTextCharFormat format;
    format.setFontUnderline(true);
    format.setForeground(QColor(0x00, 0x61, 0x00));
    format.setBackground(QColor(0xc6, 0xef, 0xce));
    return format;
}

void showMarked(QTextEdit &view, const QString &text, const QList<recovery::WordSpan> &words,
                const QTextCharFormat &mark)
{
    view.setPlainText(text);
    QTextCursor cursor(view.document());
    cursor.beginEditBlock();
    for (const recovery::WordSpan &word : words) {
        cursor.setPosition(int(word.start));
        cursor.setPosition(int(word.start + word.length), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(mark);
    }
    cursor.endEditBlock();
}

QTextEdit *comparisonView(QWidget *parent, const char *name, const QString &accessibleName)
{
    auto *view = new QTextEdit(parent);
    view->setObjectName(QLatin1String(name));
    view->setAccessibleName(accessibleName);
    view->setReadOnly(true);
    return view;
}

} // namespace

frmVersions::frmVersions(QWidget *owner, const QTextDocument &current)
    : QWidget(owner, Qt::Window)
    , m_current(current)
{
    setObjectName(QStringLiteral("frmVersions"));
    setWindowTitle(QStringLiteral("Versions"));
    resize(900, 600);

    lstVersions = new QListWidget(this);
    lstVersions->setObjectName(QStringLiteral("lstVersions"));
    lstVersions->setAccessibleName(QStringLiteral("Versions of the sermon"));
    cmdCompare = new QPushButton(QStringLiteral("Compare"), this);
    cmdCompare->setObjectName(QStringLiteral("cmdCompare"));
    cmdRestore = new QPushButton(QStringLiteral("Restore"), this);
    cmdRestore->setObjectName(QStringLiteral("cmdRestore"));
    txtVersion = comparisonView(this, "txtVersion", QStringLiteral("The chosen version"));
    txtCurrent = comparisonView(this, "txtCurrent", QStringLiteral("The current text"));
    auto *versionLabel =
        new QLabel(QStringLiteral("Chosen version (removed words struck out)"), this);
    auto *currentLabel = new QLabel(QStringLiteral("Current text (added words underlined)"), this);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdCompare);
    buttons->addWidget(cmdRestore);
    buttons->addStretch(1);
    auto *layout = new QGridLayout(this);
    layout->addWidget(lstVersions, 0, 0, 1, 2);
    layout->addLayout(buttons, 1, 0, 1, 2);
    layout->addWidget(versionLabel, 2, 0);
    layout->addWidget(currentLabel, 2, 1);
    layout->addWidget(txtVersion, 3, 0);
    layout->addWidget(txtCurrent, 3, 1);
    layout->setRowStretch(0, 1);
    layout->setRowStretch(3, 3);

    connect(cmdCompare, &QPushButton::clicked, this, &frmVersions::cmdCompare_Click);
    connect(cmdRestore, &QPushButton::clicked, this, &frmVersions::cmdRestore_Click);
    connect(lstVersions, &QListWidget::currentRowChanged, this, &frmVersions::updateButtons);
}

void frmVersions::showVersions(const QList<recovery::SermonVersion> &versions)
{
    m_versions = versions;
    lstVersions->clear();
    lstVersions->addItem(QStringLiteral("Current text  —  ") + wordsText(m_current));
    for (const recovery::SermonVersion &version : versions) {
        QTextDocument document;
        const editor::DocumentLoad read = editor::readDocument(document, version.path);
        lstVersions->addItem(QLocale().toString(version.saved, QLocale::LongFormat)
                             + QStringLiteral("  —  ")
                             + (read.ok() ? wordsText(document) : read.failure));
    }
    lstVersions->setCurrentRow(versions.isEmpty() ? 0 : 1);
    txtVersion->clear();
    txtCurrent->clear();
    updateButtons();
}

const recovery::SermonVersion *frmVersions::chosenVersion() const
{
    const int row = lstVersions->currentRow();
    if (row < 1 || row > m_versions.size())
        return nullptr;
    return &m_versions.at(row - 1);
}

void frmVersions::updateButtons()
{
    const bool version = chosenVersion() != nullptr;
    cmdCompare->setEnabled(version);
    cmdRestore->setEnabled(version);
}

void frmVersions::cmdCompare_Click()
{
    const recovery::SermonVersion *version = chosenVersion();
    if (!version)
        return;
    QTextDocument document;
    const editor::DocumentLoad read = editor::readDocument(document, version->path);
    const QString older = read.ok() ? document.toPlainText() : read.failure;
    const QString newer = m_current.toPlainText();
    const recovery::WordDiff diff = recovery::compareWords(older, newer);
    showMarked(*txtVersion, older, diff.removed, removedMark());
    showMarked(*txtCurrent, newer, diff.added, addedMark());
}

void frmVersions::cmdRestore_Click()
{
    if (const recovery::SermonVersion *version = chosenVersion())
        Q_EMIT restoreVersion(version->path);
}

} // namespace app
