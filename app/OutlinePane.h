#pragma once

#include "editor/SectionMove.h"

#include <QTreeWidget>

#include <functional>

namespace editor {
class SermonSections;
}

namespace app {

// The outline beside the composition area: the sermon's headings as a tree, under each its
// Scripture references, words and speaking minutes. It shows what it is given; choosing,
// moving and dropping an entry are reported for the main window to carry out. Owned by the
// main window.
class OutlinePane : public QTreeWidget
{
    Q_OBJECT

public:
    static constexpr int kSectionRole = Qt::UserRole + 1;

    explicit OutlinePane(QWidget *parent = nullptr);

    // Shows the sections; only the entries' texts change when the headings stay the same.
    void showSections(const std::vector<editor::Section> &sections, int wordsPerMinute);
    // Marks the section that holds the caret (-1: none).
    void markSection(int index);
    int markedSection() const { return m_marked; }
    // The section an entry belongs to, -1 for the note shown when there are no headings.
    static int sectionOf(const QTreeWidgetItem *item);

Q_SIGNALS:
    void sectionChosen(int index);
    void moveRequested(int index, editor::SectionMove direction);
    // A section dragged onto another of the same parent: it goes to that one's place.
    void sectionDropped(int index, int onto);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QList<int> m_shape; // the depths of the entries shown, to tell a new tree from new texts
    std::vector<editor::Section> m_shown; // the sections shown, to tell which texts changed
    int m_wordsPerMinute = 0;
    int m_marked = -1;
};

// The line under a heading: "Romans 5:20; John 3:16 · 212 words · 2 min".
QString sectionDetails(const editor::Section &section, int wordsPerMinute);

} // namespace app
