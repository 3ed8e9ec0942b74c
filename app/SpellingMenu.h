#pragma once

#include <QObject>
#include <QPoint>
#include <QTextCursor>

#include <functional>
#include <memory>

class QMenu;
class QWidget;

namespace editor {
class RichTextBox;
}

namespace app {

class SermonSpelling;

// The context menu of an unknown word in the composition area: up to six suggestions, then
// "Add to Dictionary" and "Ignore All", then the usual items. Elsewhere the usual menu (or
// that of a reference) is left alone. Owned by the spelling check.
class SpellingMenu : public QObject
{
    Q_OBJECT

public:
    // Called with why a word could not be added to the personal word list.
    using ReportFailure = std::function<void(const QString &)>;

    SpellingMenu(editor::RichTextBox &sermon, SermonSpelling &spelling, ReportFailure report,
                 QObject *parent);

    // The unknown word at a point of the sermon's viewport, selected; an empty cursor when
    // the point is on no unknown word.
    QTextCursor unknownWordAt(QPoint viewportPoint) const;
    // The menu for that point; nullptr when it is on no unknown word.
    std::unique_ptr<QMenu> menuAt(QPoint viewportPoint);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    editor::RichTextBox &m_sermon;
    SermonSpelling &m_spelling;
    ReportFailure m_report;
    QWidget *m_viewport = nullptr;
};

} // namespace app
