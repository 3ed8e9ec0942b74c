#include "app/frmSpelling.h"

#include "app/SermonSpelling.h"
#include "editor/RichTextBox.h"
#include "platform/Dialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace app {

namespace {

const QString kTitle = QStringLiteral("Spelling");

QPushButton *button(const QString &caption, const char *name, QWidget *parent)
{
    auto *result = new QPushButton(caption, parent);
    result->setObjectName(QLatin1String(name));
    result->setAutoDefault(false);
    return result;
}

// The sentence as HTML with the unknown word marked.
QString marked(const SpellingPass::Sentence &sentence, qsizetype length)
{
    const QStringView text(sentence.text);
    if (sentence.wordAt < 0 || sentence.wordAt + length > text.size())
        return sentence.text.toHtmlEscaped();
    return text.first(sentence.wordAt).toString().toHtmlEscaped()
        + QStringLiteral("<b style=\"color:#c00000\">")
        + text.sliced(sentence.wordAt, length).toString().toHtmlEscaped() + QStringLiteral("</b>")
        + text.sliced(sentence.wordAt + length).toString().toHtmlEscaped();
}

} // namespace

frmSpelling::frmSpelling(editor::RichTextBox &sermon, SermonSpelling &spelling,
                         platform::Dialogs &dialogs, QWidget *parent)
    : QDialog(parent)
    , m_sermon(sermon)
    , m_spelling(spelling)
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmSpelling"));
    setWindowTitle(kTitle);
    setModal(false);

    lblNotInDictionary = new QLabel(QStringLiteral("Not in dictionary"), this);
    txtSentence = new QTextBrowser(this);
    txtSentence->setObjectName(QStringLiteral("txtSentence"));
    txtSentence->setAccessibleName(QStringLiteral("Not in dictionary"));
    txtSentence->setMaximumHeight(90);
    lblNotInDictionary->setBuddy(txtSentence);
    lblSuggestions = new QLabel(QStringLiteral("Suggestions"), this);
    lstSuggestions = new QListWidget(this);
    lstSuggestions->setObjectName(QStringLiteral("lstSuggestions"));
    lstSuggestions->setAccessibleName(QStringLiteral("Suggestions"));
    lblSuggestions->setBuddy(lstSuggestions);

    cmdChange = button(QStringLiteral("Change"), "cmdChange", this);
    cmdChangeAll = button(QStringLiteral("Change All"), "cmdChangeAll", this);
    cmdIgnore = button(QStringLiteral("Ignore"), "cmdIgnore", this);
    cmdIgnoreAll = button(QStringLiteral("Ignore All"), "cmdIgnoreAll", this);
    cmdAddToDictionary = button(QStringLiteral("Add to Dictionary"), "cmdAddToDictionary", this);
    cmdClose = button(QStringLiteral("Close"), "cmdClose", this);

    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : { cmdChange, cmdChangeAll, cmdIgnore, cmdIgnoreAll, cmdAddToDictionary })
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto *layout = new QGridLayout(this);
    layout->addWidget(lblNotInDictionary, 0, 0);
    layout->addWidget(txtSentence, 1, 0);
    layout->addWidget(lblSuggestions, 2, 0);
    layout->addWidget(lstSuggestions, 3, 0);
    layout->addLayout(buttons, 1, 1, 3, 1);
    resize(460, 300);

    connect(cmdChange, &QPushButton::clicked, this, &frmSpelling::cmdChange_Click);
    connect(cmdChangeAll, &QPushButton::clicked, this, &frmSpelling::cmdChangeAll_Click);
    connect(cmdIgnore, &QPushButton::clicked, this, &frmSpelling::cmdIgnore_Click);
    connect(cmdIgnoreAll, &QPushButton::clicked, this, &frmSpelling::cmdIgnoreAll_Click);
    connect(cmdAddToDictionary, &QPushButton::clicked, this,
            &frmSpelling::cmdAddToDictionary_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    connect(lstSuggestions, &QListWidget::itemDoubleClicked, this, &frmSpelling::cmdChange_Click);
}

frmSpelling::~frmSpelling() = default;

void frmSpelling::start()
{
    m_pass = std::make_unique<SpellingPass>(m_sermon, m_spelling.checker());
    showWord(m_pass->next());
}

QString frmSpelling::word() const
{
    return m_pass ? m_pass->word() : QString();
}

QString frmSpelling::chosenSuggestion() const
{
    const QListWidgetItem *item = lstSuggestions->currentItem();
    return item ? item->text() : QString();
}

void frmSpelling::showWord(bool found)
{
    if (!found) {
        lstSuggestions->clear();
        txtSentence->clear();
        hide();
        m_dialogs.messageBox(QStringLiteral("The spelling check is complete."),
                             platform::vbInformation, kTitle);
        return;
    }
    const QString unknown = m_pass->word();
    txtSentence->setHtml(marked(m_pass->sentence(), unknown.size()));
    lstSuggestions->clear();
    lstSuggestions->addItems(m_spelling.checker().suggestions(unknown));
    if (lstSuggestions->count() > 0)
        lstSuggestions->setCurrentRow(0);
    cmdChange->setEnabled(lstSuggestions->count() > 0);
    cmdChangeAll->setEnabled(lstSuggestions->count() > 0);
}

void frmSpelling::cmdChange_Click()
{
    const QString replacement = chosenSuggestion();
    if (!m_pass || replacement.isEmpty())
        return;
    showWord(m_pass->change(replacement));
}

void frmSpelling::cmdChangeAll_Click()
{
    const QString replacement = chosenSuggestion();
    if (!m_pass || replacement.isEmpty())
        return;
    showWord(m_pass->changeAll(replacement));
}

void frmSpelling::cmdIgnore_Click()
{
    if (m_pass)
        showWord(m_pass->skip());
}

void frmSpelling::cmdIgnoreAll_Click()
{
    if (!m_pass)
        return;
    m_spelling.ignoreAll(m_pass->word());
    showWord(m_pass->skip());
}

void frmSpelling::cmdAddToDictionary_Click()
{
    if (!m_pass)
        return;
    const QString problem = m_spelling.addToDictionary(m_pass->word());
    if (!problem.isEmpty())
        m_dialogs.messageBox(problem, platform::vbOKOnly, kTitle);
    showWord(m_pass->skip());
}

} // namespace app
