#pragma once

#include "editor/DocumentSnapshot.h"
#include "recovery/RecoveryFolder.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <chrono>
#include <memory>

class QTextDocument;

namespace editor {
class Document;
}

namespace app {

// Keeps the unsaved sermon in this program's recovery file (its safety copy): a few seconds
// after the last edit the composition area's content and what the document knows of its file
// (name, format) are written. The window's thread only copies the content, a slice of a few
// paragraphs between events (an edit meanwhile starts the copy again); the worker thread turns
// the copy into rich text (HTML) and writes it, so typing never waits, however long the
// sermon. A write that fails is reported once and tried again. Owned by the main window.
class SermonRecovery : public QObject
{
    Q_OBJECT

public:
    // An empty folder means no recovery at all.
    explicit SermonRecovery(const QString &folder, QObject *parent = nullptr);
    ~SermonRecovery() override;

    bool enabled() const { return m_folder != nullptr; }
    recovery::RecoveryFolder *folder() const { return m_folder.get(); }

    // What is written: the composition area's content, and the document's file name and
    // format at writing time.
    void watch(const QTextDocument *content, const editor::Document *document);

    // The content changed and holds unsaved edits: write it once edits pause for `delay`.
    void scheduleWrite();
    // Writes at once (and waits until it is on disk).
    void writeNow();
    // Nothing unsaved any more (saved, replaced, or the program ends normally): the file goes.
    void discard();
    // Finishes a copy under way at once and waits until the worker has written or removed
    // what it was given.
    void waitForDisk();

    std::chrono::milliseconds delay { std::chrono::seconds(3) };
    // After a failed write, the next try.
    std::chrono::milliseconds retryDelay { std::chrono::seconds(10) };
    // How long one slice of the copy may hold the window's thread.
    std::chrono::microseconds sliceBudget { 250 };

Q_SIGNALS:
    // The safety copy could not be written (said once until a write succeeds again).
    void writeFailed(const QString &reason);
    // A write succeeded after one that failed.
    void writeRecovered();

private:
    void startCopy();
    void restartCopy();
    void copySlice();
    void finishCopy();
    void written(const QString &failure, quint64 generation);

    std::unique_ptr<recovery::RecoveryFolder> m_folder;
    const QTextDocument *m_content = nullptr;
    const editor::Document *m_document = nullptr;
    std::unique_ptr<editor::SnapshotCopier> m_copier;
    bool m_copying = false;
    bool m_failing = false;
    // Counts discards, so that the report of a write asked for before one is ignored.
    quint64 m_generation = 0;
    QTimer m_timer;
    QTimer m_slice;
    QTimer m_retry;
    QThreadPool m_worker; // one thread: writes and removals happen in the order asked
};

} // namespace app
