#pragma once

#include "app/DesignControls.h"
#include "app/GrowingLayout.h"
#include "app/SourcedPassage.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QWidget;

namespace editor {
class RichTextBox;
}
namespace reference {
class DataControl;
struct SourceDefinition;
} // namespace reference
namespace widgets {
class RainButton;
}

namespace app {

// One reference panel of the main window: its frame and caption, the topic list over the
// text view that shows the chosen topic's record, the data control that reads the records
// from the panel's source, and (Bible and dictionary) a search row. The controls keep their
// design names as object names. The window owns four of these; the controls are children of
// its client area (or of the panel's frame) and go with it.
class ReferencePanel : public QObject
{
    Q_OBJECT

public:
    // A designed control: its name, place in twips and tab index.
    struct Control
    {
        const char *name;
        QRect twips;
        int tabIndex;
    };
    struct Design
    {
        PassageSource source;
        const reference::SourceDefinition &definition;
        GrowingLayout::Panel layoutPanel;
        Control frame;
        QString caption;
        Control list;
        QStringList topics;
        QColor listBackground;
        QString listAccessibleName;
        bool sorted = false;
        bool listInFrame = false; // the list is a child of the frame, not of the client
        QString listFontFamily = QStringLiteral("Arial");
        QColor listText = {}; // the style's text colour when invalid
        Control view;
        QString viewAccessibleName;
        bool readOnly = false;
        std::optional<design::SearchRowDesign> search = {};
    };

    ReferencePanel(Design design, QObject *parent);

    // The frame goes in first, so that the controls drawn over it lie in front of it; the
    // other controls follow once every frame is in.
    void buildFrame(QWidget &client);
    void buildControls(QWidget &client);
    // Registers the controls with the window's layout, each anchored as it follows its panel.
    void addTo(GrowingLayout &layout) const;

    PassageSource source() const { return m_design.source; }
    const reference::SourceDefinition &definition() const { return m_design.definition; }
    QGroupBox *frame() const { return m_frame; }
    QListWidget *topics() const { return m_list; }
    editor::RichTextBox *view() const { return m_view; }
    // The settings key ([Layout]) of the view's zoom: the view's name and "Zoom", as the
    // settings files already hold it.
    QString zoomKey() const;
    reference::DataControl *data() const { return m_data; }
    // The search row's controls; null in a panel without one.
    QLineEdit *searchBox() const { return m_search.box; }
    widgets::RainButton *findButton() const { return m_search.find; }
    widgets::RainButton *findNextButton() const { return m_search.findNext; }
    // Whether `widget` is one of the panel's controls or lies inside one.
    bool holds(const QWidget *widget) const;

    // Opens the panel's source from `dataFolder` (its data control a child of `owner`) and
    // binds the view to the current record. Returns the problem, "<source>: <why>.", or an
    // empty text. The check of the file for damage is left to checkForDamage().
    [[nodiscard]] QString open(const QString &dataFolder, QObject *owner);
    // SQLite's quick check of the open source; a damaged one is closed (the view empties).
    // Returns the problem as open() does, or an empty text.
    [[nodiscard]] QString checkForDamage();
    // Shows in the list the topic whose record the view shows, without looking it up again.
    void showCurrentTopic();
    // The topic selected in the list; empty when none is.
    QString chosenTopic() const;
    // Looks up the topic selected in the list; returns the problem, or an empty text.
    [[nodiscard]] QString lookUpChosenTopic();
    // Chooses `topic` in the list as a user would (topicChosen is emitted even when it was
    // chosen already, so the record shows afresh); false when the list has no such topic.
    [[nodiscard]] bool chooseTopic(const QString &topic);
    // Chooses `topic`, then selects `length` characters from `start` of its record and
    // scrolls them into view. Nothing when the list has no such topic.
    void reveal(const QString &topic, qsizetype start, qsizetype length);
    // The view's selection with its source; an empty text when nothing is selected.
    SourcedPassage selectedPassage() const;

Q_SIGNALS:
    // The user (or chooseTopic) chose a topic in the list.
    void topicChosen();

private:
    // "<source>: <problem>." for a problem of this panel's source.
    QString described(const QString &problem) const;
    Design m_design;
    QGroupBox *m_frame = nullptr;
    QListWidget *m_list = nullptr;
    editor::RichTextBox *m_view = nullptr;
    design::SearchRow m_search;
    reference::DataControl *m_data = nullptr;
};

// Selects `length` characters from `start` in a view, scrolls them to the top and gives the
// view the focus.
void revealSelection(editor::RichTextBox &view, qsizetype start, qsizetype length);

} // namespace app
