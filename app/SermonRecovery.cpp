#include "app/SermonRecovery.h"

#include "editor/Document.h"

#include <QTextDocument>

namespace app {

SermonRecovery::SermonRecovery(const QString &folder, QObject *parent)
    : QObject(parent)
{
    if (!folder.isEmpty())
        m_folder = std::make_unique<recovery::RecoveryFolder>(folder);
    m_worker.setMaxThreadCount(1);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SermonRecovery::startCopy);
    // The next slice once the events that came meanwhile (keys, paints) are handled.
    m_slice.setSingleShot(true);
    m_slice.setInterval(0);
    connect(&m_slice, &QTimer::timeout, this, &SermonRecovery::copySlice);
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &SermonRecovery::startCopy);
}

SermonRecovery::~SermonRecovery()
{
    m_worker.waitForDone();
}

void SermonRecovery::watch(const QTextDocument *content, const editor::Document *document)
{
    m_content = content;
    m_document = document;
    m_copier = std::make_unique<editor::SnapshotCopier>(*content);
    // What was copied so far may no longer be what the document holds, and the paragraph the
    // copy goes on from may be gone: every change (a replaced or cleared document too) starts
    // it again.
    const auto startAgain = [this] {
        if (m_copying)
            restartCopy();
    };
    connect(content, &QTextDocument::contentsChange, this, startAgain);
    connect(content, &QTextDocument::contentsChanged, this, startAgain);
}

void SermonRecovery::scheduleWrite()
{
    if (!enabled() || !m_content)
        return;
    m_timer.start(delay);
}

void SermonRecovery::restartCopy()
{
    if (m_copier->isEmpty()) {
        m_copier->restart();
        return;
    }
    // Freeing what a long copy holds takes milliseconds (about 50 for a 50 MB sermon): the
    // worker frees it, so that the keystroke which made it stale does not wait.
    m_worker.start([stale = m_copier->take()] { Q_UNUSED(stale) });
}

void SermonRecovery::startCopy()
{
    m_timer.stop();
    m_retry.stop();
    restartCopy(); // a copy under way, or one left by discard(), starts again
    m_copying = true;
    copySlice();
}

void SermonRecovery::copySlice()
{
    if (!m_copying)
        return;
    if (m_copier->copySlice(sliceBudget))
        finishCopy();
    else
        m_slice.start();
}

void SermonRecovery::finishCopy()
{
    m_copying = false;
    m_slice.stop();
    recovery::RecoveredSermon details;
    if (m_document) {
        details.documentFile = m_document->fileName();
        details.format = m_document->format();
    }
    const recovery::RecoveryFolder *folder = m_folder.get();
    const quint64 generation = m_generation;
    m_worker.start([this, folder, generation, details = std::move(details),
                    snapshot = m_copier->take()]() mutable {
        details.html = snapshot.toHtml();
        const QString failure = folder->writeOwn(details);
        // Reported on the window's thread; dropped with this object if it is gone by then.
        QMetaObject::invokeMethod(
            this, [this, failure, generation] { written(failure, generation); },
            Qt::QueuedConnection);
    });
}

void SermonRecovery::written(const QString &failure, quint64 generation)
{
    if (generation != m_generation)
        return; // discarded since: nothing is unsaved any more
    if (failure.isEmpty()) {
        if (m_failing) {
            m_failing = false;
            Q_EMIT writeRecovered();
        }
        return;
    }
    // The sermon is still on screen; the copy is tried again until it can be kept.
    if (!m_failing) {
        m_failing = true;
        Q_EMIT writeFailed(failure);
    }
    if (!m_copying && !m_timer.isActive())
        m_retry.start(retryDelay);
}

void SermonRecovery::writeNow()
{
    if (!enabled() || !m_content)
        return;
    m_timer.stop();
    m_retry.stop();
    m_copier->restart();
    m_copier->copyRest();
    finishCopy();
    m_worker.waitForDone();
}

void SermonRecovery::discard()
{
    if (!enabled())
        return;
    m_timer.stop();
    m_retry.stop();
    m_slice.stop();
    m_copying = false;
    ++m_generation;
    if (m_failing) {
        m_failing = false;
        Q_EMIT writeRecovered();
    }
    const recovery::RecoveryFolder *folder = m_folder.get();
    m_worker.start([folder] { folder->removeOwn(); });
}

void SermonRecovery::waitForDisk()
{
    if (m_copying) {
        m_copier->copyRest();
        finishCopy();
    }
    m_worker.waitForDone();
}

} // namespace app
