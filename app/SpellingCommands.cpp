// Spelling: the underline as you type in the composition area, its context menu, Tools >
// Check Spelling (the spelling window) and Tools > Spelling Language (the dictionary, kept
// in [Preferences]).

#include "app/SermonSpelling.h"
#include "app/SettingsGroups.h"
#include "app/SpellingMenu.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "app/frmSpelling.h"
#include "editor/RichTextBox.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "spelling/BibleWords.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QLocale>
#include <QMenu>
#include <QStandardPaths>
#include <QStatusBar>

namespace app {

namespace {

const QString kLanguageKey = QStringLiteral("SpellingLanguage");
// How long the status line shows a problem with the word lists.
constexpr int kProblemMilliseconds = 15000;

QString personalWordList()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("words.txt"));
}

} // namespace

void frmMain::buildSpelling()
{
    const platform::Services &services = m_windows.services();
    m_spelling = new SermonSpelling(
        *RichTextBox1,
        { spelling::dictionaryFolders(),
          QDir(services.dataFolder).filePath(QLatin1String(spelling::bibleWordsFileName)),
          personalWordList() },
        this);
    connect(m_spelling, &SermonSpelling::readingFinished, this, &frmMain::spellingRead);
    new SpellingMenu(
        *RichTextBox1, *m_spelling,
        [this](const QString &problem) {
            m_windows.services().dialogs.messageBox(problem, platform::vbOKOnly, QString());
        },
        m_spelling);

    mnuTools->addSeparator();
    mnuToolsCheckSpelling = mnuTools->addAction(QStringLiteral("Check S&pelling..."));
    mnuToolsCheckSpelling->setObjectName(QStringLiteral("mnuToolsCheckSpelling"));
    mnuToolsCheckSpelling->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F7));
    connect(mnuToolsCheckSpelling, &QAction::triggered, this,
            &frmMain::mnuToolsCheckSpelling_Click);
    mnuToolsSpellingLanguage = mnuTools->addMenu(QStringLiteral("Spelling &Language"));
    mnuToolsSpellingLanguage->setObjectName(QStringLiteral("mnuToolsSpellingLanguage"));

    if (!m_spelling->isAvailable()) {
        const QString why = QStringLiteral("No English spelling dictionary is installed (for "
                                           "example the Debian package hunspell-en-us).");
        mnuTools->setToolTipsVisible(true);
        for (QAction *item : { mnuToolsCheckSpelling, mnuToolsSpellingLanguage->menuAction() }) {
            item->setEnabled(false);
            item->setToolTip(why);
        }
        m_spelling->prepareReading(QString());
        return;
    }
    auto *languages = new QActionGroup(mnuToolsSpellingLanguage);
    for (const spelling::DictionaryFile &dictionary : m_spelling->dictionaries()) {
        QAction *item = mnuToolsSpellingLanguage->addAction(dictionary.language);
        item->setObjectName(QStringLiteral("mnuSpellingLanguage_") + dictionary.language);
        item->setCheckable(true);
        languages->addAction(item);
        const QString language = dictionary.language;
        connect(item, &QAction::triggered, this,
                [this, language] { mnuToolsSpellingLanguage_Click(language); });
    }
    const QString preferred = services.settings.readSetting(
        platform::AppInfo::title(), kPreferencesSection, kLanguageKey, QString());
    // Read once the window is on screen (Show): the dictionary takes some tens of milliseconds.
    m_spelling->prepareReading(
        spelling::chooseLanguage(m_spelling->dictionaries(), preferred, QLocale::system().name()));
}

void frmMain::spellingRead()
{
    showSpellingLanguage();
    if (m_loaded)
        reportSpellingProblems();
}

void frmMain::showSpellingLanguage()
{
    for (QAction *item : mnuToolsSpellingLanguage->actions())
        item->setChecked(item->text() == m_spelling->language());
}

void frmMain::reportSpellingProblems()
{
    const QStringList problems = m_spelling->takeProblems();
    if (!problems.isEmpty())
        statusBar()->showMessage(problems.join(QLatin1Char(' ')), kProblemMilliseconds);
}

void frmMain::mnuToolsSpellingLanguage_Click(const QString &language)
{
    const QString problem = m_spelling->setLanguage(language);
    if (!problem.isEmpty()) {
        m_windows.services().dialogs.messageBox(problem, platform::vbOKOnly, QString());
    } else {
        m_windows.services().settings.saveSetting(platform::AppInfo::title(), kPreferencesSection,
                                                  kLanguageKey, language);
    }
    showSpellingLanguage();
}

void frmMain::mnuToolsCheckSpelling_Click()
{
    if (!m_spellingWindow) {
        m_spellingWindow =
            new frmSpelling(*RichTextBox1, *m_spelling, m_windows.services().dialogs, this);
        // Beside the composition area, over the reference panels, so the sermon stays in view.
        m_spellingWindow->move(RichTextBox1->mapToGlobal(QPoint(RichTextBox1->width() + 8, 0)));
    }
    m_spellingWindow->show();
    m_spellingWindow->raise();
    m_spellingWindow->activateWindow();
    m_spellingWindow->start();
}

} // namespace app
