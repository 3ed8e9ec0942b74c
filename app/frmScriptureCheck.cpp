#include "app/frmScriptureCheck.h"

#include "editor/RichTextBox.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace app {

namespace {

using scripturecheck::CheckRow;
using scripturecheck::CheckStatus;
using scripturecheck::TextSpan;

// `text` as HTML with the words of `marks` shown marked.
QString marked(QStringView text, const QList<TextSpan> &marks)
{
    QString html;
    qsizetype at = 0;
    for (const TextSpan &mark : marks) {
        html += text.sliced(at, mark.start - at).toString().toHtmlEscaped();
        html += QStringLiteral("<b style=\"color:#c00000; background:#ffe0e0\"><u>")
            + text.sliced(mark.start, mark.length).toString().toHtmlEscaped()
            + QStringLiteral("</u></b>");
        at = mark.end();
    }
    html += text.sliced(at).toString().toHtmlEscaped();
    html.replace(u'\n', QStringLiteral("<br>"));
    return html;
}

// The reference as the sermon writes it; an item of a list with the list before it ("Rom
// 8:28, 31"), so that the bare "31" says what it belongs to.
QString referenceText(QStringView sermon, const CheckRow &row)
{
    return row.found.written(sermon).toString().simplified();
}

// The reference as the check read it: "1 John 4:8" for "First John 4:8", "Romans 8:31" for
// the "31" of "Rom 8:28, 31". Empty when the book has no such verse.
QString readAs(const CheckRow &row)
{
    return row.found.error.isEmpty() ? scripture::formatReference(row.found.reference) : QString();
}

} // namespace

frmScriptureCheck::frmScriptureCheck(editor::RichTextBox &sermon,
                                     scripturecheck::VerseLookup verses, QWidget *parent)
    : QDialog(parent)
    , m_sermon(sermon)
    , m_verses(std::move(verses))
{
    setObjectName(QStringLiteral("frmScriptureCheck"));
    setWindowTitle(QStringLiteral("Scripture Check"));
    setModal(false);

    lstReferences = new QTreeWidget(this);
    lstReferences->setObjectName(QStringLiteral("lstReferences"));
    lstReferences->setAccessibleName(QStringLiteral("References"));
    lstReferences->setHeaderLabels(
        { QStringLiteral("Reference"), QStringLiteral("Check"), QStringLiteral("Read as") });
    lstReferences->setRootIsDecorated(false);
    lstReferences->setUniformRowHeights(true);
    lstReferences->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lstReferences->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

    txtComparison = new QTextBrowser(this);
    txtComparison->setObjectName(QStringLiteral("txtComparison"));
    txtComparison->setAccessibleName(QStringLiteral("Quotation and KJV text"));

    cmdUseKjvWording = new QPushButton(QStringLiteral("Use &KJV Wording"), this);
    cmdUseKjvWording->setObjectName(QStringLiteral("cmdUseKjvWording"));
    cmdUseKjvWording->setEnabled(false);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdUseKjvWording);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lstReferences, 3);
    layout->addWidget(txtComparison, 2);
    layout->addLayout(buttons);
    resize(520, 480);

    connect(lstReferences, &QTreeWidget::currentItemChanged, this,
            &frmScriptureCheck::lstReferences_Click);
    connect(cmdUseKjvWording, &QPushButton::clicked, this,
            &frmScriptureCheck::cmdUseKjvWording_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    connect(&m_sermon, &editor::RichTextBox::change, this, [this] {
        if (isVisible())
            checkAgain();
    });
}

void frmScriptureCheck::checkAgain()
{
    const QString text = m_sermon.document()->toPlainText();
    if (text == m_checkedText && !m_rows.isEmpty())
        return;
    const int keep = currentRow();
    m_checkedText = text;
    m_rows = scripturecheck::checkScripture(text, m_verses, m_webVerses);

    const QSignalBlocker quiet(lstReferences);
    lstReferences->clear();
    for (const CheckRow &row : m_rows) {
        auto *item = new QTreeWidgetItem(
            lstReferences, { referenceText(text, row), statusText(row.status), readAs(row) });
        if (row.status == CheckStatus::Differs || row.status == CheckStatus::NoSuchVerse)
            item->setForeground(1, QColor(0xc0, 0, 0));
    }
    if (keep >= 0 && keep < m_rows.size())
        lstReferences->setCurrentItem(lstReferences->topLevelItem(keep));
    showComparison(currentRow());
}

int frmScriptureCheck::currentRow() const
{
    QTreeWidgetItem *item = lstReferences->currentItem();
    return item ? lstReferences->indexOfTopLevelItem(item) : -1;
}

void frmScriptureCheck::lstReferences_Click()
{
    const int row = currentRow();
    showComparison(row);
    if (row < 0)
        return;
    const TextSpan extent = m_rows.at(row).extent();
    QTextCursor cursor(m_sermon.document());
    cursor.setPosition(int(extent.start));
    cursor.setPosition(int(extent.end()), QTextCursor::KeepAnchor);
    m_sermon.setTextCursor(cursor);
    m_sermon.ensureCursorVisible();
}

void frmScriptureCheck::cmdUseKjvWording_Click()
{
    const int row = currentRow();
    if (row < 0)
        return;
    const CheckRow &chosen = m_rows.at(row);
    const QString wording = chosen.kjvWording();
    if (wording.isEmpty())
        return;
    const TextSpan words = chosen.quotedWords(m_checkedText);
    // One edit block: a single Ctrl+Z brings the sermon's own wording back.
    QTextCursor cursor(m_sermon.document());
    cursor.beginEditBlock();
    cursor.setPosition(int(words.start));
    cursor.setPosition(int(words.end()), QTextCursor::KeepAnchor);
    cursor.insertText(wording);
    cursor.endEditBlock();
    checkAgain();
}

void frmScriptureCheck::showComparison(int row)
{
    if (row < 0) {
        txtComparison->clear();
        cmdUseKjvWording->setEnabled(false);
        return;
    }
    const CheckRow &chosen = m_rows.at(row);
    cmdUseKjvWording->setEnabled(!chosen.kjvWording().isEmpty());
    QString html =
        QStringLiteral("<p><b>%1</b> \u2014 %2</p>")
            .arg(referenceText(m_checkedText, chosen).toHtmlEscaped(), statusText(chosen.status));
    if (const QString read = readAs(chosen);
        !read.isEmpty() && read != referenceText(m_checkedText, chosen))
        html += QStringLiteral("<p><i>Read as:</i> %1</p>").arg(read.toHtmlEscaped());
    if (chosen.status == CheckStatus::NoSuchVerse && !chosen.found.error.isEmpty())
        html += QStringLiteral("<p>%1</p>").arg(chosen.found.error.toHtmlEscaped());
    if (chosen.quotation.length > 0) {
        const QStringView quotation =
            QStringView(m_checkedText).sliced(chosen.quotation.start, chosen.quotation.length);
        html += QStringLiteral("<p><i>In the sermon:</i><br>%1</p>")
                    .arg(marked(quotation, chosen.comparison.quotationMarks));
    }
    if (!chosen.kjv.isEmpty())
        html += QStringLiteral("<p><i>KJV:</i><br>%1</p>")
                    .arg(marked(chosen.kjv, chosen.comparison.kjvMarks));
    txtComparison->setHtml(html);
}

} // namespace app
