// The four reference sources: opened with the window, each view bound to its source's
// current record, and each topic list looking up the chosen topic.

#include "app/ReferencePanel.h"
#include "app/Windows.h"
#include "app/frmMain.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"

namespace app {

QStringList frmMain::openReferenceSources()
{
    QStringList problems;
    const QString dataFolder = m_windows.services().dataFolder;
    for (ReferencePanel *panel : m_panels) {
        const QString problem = panel->open(dataFolder, this);
        if (!problem.isEmpty())
            problems << problem;
    }
    return problems;
}

QStringList frmMain::checkReferenceSources()
{
    QStringList problems;
    for (ReferencePanel *panel : m_panels) {
        const QString problem = panel->checkForDamage();
        if (!problem.isEmpty())
            problems << problem;
    }
    return problems;
}

void frmMain::showCurrentTopics()
{
    for (ReferencePanel *panel : m_panels)
        panel->showCurrentTopic();
}

void frmMain::reportReferenceProblems(const QStringList &problems)
{
    if (problems.isEmpty())
        return;
    QString text = QStringLiteral("Some reference material cannot be shown, so its panel stays "
                                  "empty:\r");
    for (const QString &problem : problems)
        text += QStringLiteral("\r") + problem;
    text += QStringLiteral("\r\rReinstall Vesperline to restore the reference files.");
    m_windows.services().dialogs.messageBox(text, platform::vbOKOnly, QString());
}

void frmMain::lookUpTopic(ReferencePanel &panel)
{
    const QString problem = panel.lookUpChosenTopic();
    if (!problem.isEmpty())
        m_windows.services().dialogs.messageBox(
            QStringLiteral("%1.\r\rReinstall Vesperline to restore the reference files.")
                .arg(problem.at(0).toUpper() + problem.mid(1)),
            platform::vbOKOnly, QString());
}

void frmMain::lstBible_Click()
{
    lookUpTopic(*m_bible);
}

void frmMain::lstSermonType_Click()
{
    lookUpTopic(*m_sermon);
}

void frmMain::LstQuote_Click()
{
    lookUpTopic(*m_quotation);
}

void frmMain::lstJoke_Click()
{
    lookUpTopic(*m_dictionary);
}

} // namespace app
