#pragma once

#include "FortuneFile.h"
#include "KjvPassages.h"
#include "QuoteSelection.h"
#include "sword/TreasuryOfDavid.h"

#include <QHash>
#include <QString>

namespace tools::quotes {

// Turns reviewed selections into the text of record entries: the quotation, then its
// attribution on a line of its own starting with "-- ". Reads the installed packages.
class QuoteSources
{
public:
    // `dataDir`: the data/ folder whose bible/split-words.txt the KJV passages follow.
    QuoteSources(const QList<Writer> &writers, const QString &dataDir);

    // Throws std::runtime_error when the selection no longer matches the package text.
    QString entry(const SelectedQuote &quote);

private:
    QString treasuryEntry(const SelectedQuote &quote);
    QString fortuneEntry(const SelectedQuote &quote);
    QString kjvEntry(const SelectedQuote &quote);
    QString writerName(const QString &asWritten) const;
    const QList<FortuneEntry> &fortuneFile(const QString &name);

    TreasuryOfDavid m_treasury;
    KjvPassages m_kjv;
    QHash<QString, QList<FortuneEntry>> m_fortunes;
    QHash<QString, Writer> m_writers; // by every spelling
};

// The words of `blocked` that occur in `text` as whole words, ignoring case.
QStringList blockedWordsIn(const QString &text, const QStringList &blocked);

} // namespace tools::quotes
