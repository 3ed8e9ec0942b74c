#include "spelling/BibleWords.h"
#include "spelling/Dictionaries.h"
#include "spelling/SpellChecker.h"
#include "spelling/WordList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The installed American dictionary (the hunspell-en-us package).
QString americanDictionary()
{
    for (const spelling::DictionaryFile &file :
         spelling::englishDictionaries(spelling::dictionaryFolders()))
        if (file.language == QLatin1String("en_US"))
            return file.affPath;
    return {};
}

// The unknown words of `text`, as written.
QStringList flagged(const spelling::SpellChecker &checker, const QString &text)
{
    QStringList result;
    for (const spelling::WordSpan &word : checker.misspellings(text))
        result.append(text.mid(word.start, word.length));
    return result;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// The spelling checker: which words it flags, the personal word list on disk, the KJV's word
// forms and the dictionaries it finds.
class TestSpelling : public QObject
{
    Q_OBJECT

private:
    spelling::SpellChecker m_checker;

private Q_SLOTS:
    void initTestCase()
    {
        const QString aff = americanDictionary();
        if (aff.isEmpty())
            QSKIP("The en_US Hunspell dictionary (hunspell-en-us) is not installed.");
        QCOMPARE(m_checker.loadDictionary(aff), QString());
        // A few forms as the builder writes them from the KJV text.
        m_checker.setBibleWords(spelling::wordForms(
            { QStringLiteral("Melchizedek king of Salem; and Mephibosheth sheweth thee, shepherd."),
              QStringLiteral("He hath said, Selah. Abraham’s seed.") }));
    }

    void verdicts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("unknown");
        const auto row = [](const char *name, const char *text, QStringList unknown = {}) {
            QTest::newRow(name) << QString::fromUtf8(text) << unknown;
        };
        row("misspellings", "The shepard feeds his flok.",
            { QStringLiteral("shepard"), QStringLiteral("flok") });
        row("sentence start capital", "Shepherd of the sheep");
        row("KJV names", "Melchizedek blessed Mephibosheth");
        row("KJV archaic forms", "He sheweth thee what he hath done. Selah");
        row("KJV form in another case", "SHEWETH and Sheweth");
        row("capitals only", "NIV ESV KJVX");
        row("digits", "3rd 2nd 10th ab12");
        row("web address", "See https://exmaple.org/sermns or www.chrch.invalid today");
        row("mail address", "Write to pastr@exmaple.org please");
        row("references", "Read Jn 3:16 and 1 Cor 13:4-7 and Phil. 4:13");
        row("book abbreviations alone", "in Jn and in 1 Cor and Deut");
        row("possessive, straight", "Paul's letter and Melchizedek's order");
        row("possessive, curly", "Paul’s letter and Abraham’s seed");
        row("unknown possessive", "Shepards's staff", { QStringLiteral("Shepards's") });
        row("hyphenated, known", "long-suffering and well-known");
        row("hyphenated, one part wrong", "long-sufering", { QStringLiteral("sufering") });
        row("contraction", "don’t and can't");
    }

    void verdicts()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, unknown);
        QCOMPARE(flagged(m_checker, text), unknown);
    }

    void suggestionsOfferTheWord()
    {
        const QStringList offered = m_checker.suggestions(QStringLiteral("shepard"));
        QVERIFY(offered.size() <= 6);
        QVERIFY2(offered.contains(QStringLiteral("shepherd")), qPrintable(offered.join(u',')));
    }

    void ignoredAndPersonalWords()
    {
        spelling::SpellChecker checker;
        QCOMPARE(checker.loadDictionary(americanDictionary()), QString());
        QCOMPARE(flagged(checker, QStringLiteral("Spurgeonic homiletix")),
                 QStringList({ QStringLiteral("Spurgeonic"), QStringLiteral("homiletix") }));
        checker.ignoreAll(QStringLiteral("homiletix"));
        checker.addPersonalWord(QStringLiteral("Spurgeonic"));
        QCOMPARE(flagged(checker, QStringLiteral("Spurgeonic Homiletix spurgeonic")),
                 QStringList());
        QCOMPARE(checker.personalWords(), QStringList({ QStringLiteral("Spurgeonic") }));
    }

    void withoutDictionaryNothingIsFlagged()
    {
        spelling::SpellChecker checker;
        QVERIFY(!checker.loadDictionary(QStringLiteral("/nonexistent/xx_XX.aff")).isEmpty());
        QVERIFY(!checker.hasDictionary());
        QCOMPARE(flagged(checker, QStringLiteral("shepard")), QStringList());
    }

    void personalListRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("new/folder/words.txt"));
        QCOMPARE(spelling::readWordList(path).words, QStringList()); // missing: empty, fine
        QCOMPARE(spelling::readWordList(path).problem, QString());
        const QStringList words { QStringLiteral("Spurgeonic"), QStringLiteral("Zoë"),
                                  QStringLiteral("Ebenezer’s") };
        QCOMPARE(spelling::writeWordList(path, words), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QStringLiteral("Spurgeonic\nZoë\nEbenezer’s\n").toUtf8());
        const spelling::WordListRead read = spelling::readWordList(path);
        QCOMPARE(read.words, words);
        QCOMPARE(read.problem, QString());
    }

    void damagedListIsReportedAndKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("words.txt"));
        static const char bytes[] = "good\r\nbad\xff\xfe\nnul\0here\nalso\n";
        const QByteArray damaged(bytes, sizeof bytes - 1); // keeps the NUL inside
        writeFile(path, damaged);
        const spelling::WordListRead read = spelling::readWordList(path);
        QCOMPARE(read.words, QStringList({ QStringLiteral("good"), QStringLiteral("also") }));
        QVERIFY(read.problem.contains(QStringLiteral("damaged")));

        // The next write keeps the damaged file beside the new one.
        QCOMPARE(
            spelling::writeWordList(path, read.words + QStringList { QStringLiteral("new") }, true),
            QString());
        QFile kept(path + QStringLiteral(".damaged"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), damaged);
        QCOMPARE(
            spelling::readWordList(path).words,
            QStringList({ QStringLiteral("good"), QStringLiteral("also"), QStringLiteral("new") }));
    }

    void unwritableListIsReported()
    {
        QTemporaryDir dir;
        const QString blocker = dir.filePath(QStringLiteral("file"));
        writeFile(blocker, "not a folder");
        QVERIFY(!spelling::writeWordList(blocker + QStringLiteral("/words.txt"),
                                         { QStringLiteral("a") })
                     .isEmpty());
    }

    void bibleWordForms()
    {
        QCOMPARE(spelling::wordForms({ QStringLiteral("In the beginning God; the LORD’s 3 "
                                                      "days. Beginning") }),
                 QStringList({ QStringLiteral("beginning"), QStringLiteral("days"),
                               QStringLiteral("god"), QStringLiteral("in"),
                               QStringLiteral("lord’s"), QStringLiteral("the") }));
    }

    // The word list the build wrote from bible.mdb holds the KJV's names and older forms.
    void theBuiltBibleWordList()
    {
        const QString path = QStringLiteral(VESPERLINE_BUILT_BIBLE_WORDS);
        if (!QFile::exists(path))
            QSKIP("This build tree has no reference data.");
        const spelling::WordListRead read = spelling::readWordList(path);
        QCOMPARE(read.problem, QString());
        QVERIFY(read.words.size() > 10000);
        for (const char *form : { "melchizedek", "mephibosheth", "sheweth", "thee", "hath", "selah",
                                  "shepherd", "abraham’s" })
            QVERIFY2(read.words.contains(QString::fromUtf8(form)), form);
        spelling::SpellChecker checker;
        QCOMPARE(checker.loadDictionary(americanDictionary()), QString());
        checker.setBibleWords(read.words);
        QCOMPARE(flagged(checker, QStringLiteral("Mephibosheth sheweth thee; Selah. A shepard.")),
                 QStringList({ QStringLiteral("shepard") }));
    }

    void dictionariesAreFoundAndChosen()
    {
        QTemporaryDir dir;
        for (const char *name : { "en_GB", "en_US", "de_DE", "en_ZA" }) {
            writeFile(dir.filePath(QLatin1String(name) + QStringLiteral(".aff")), "SET UTF-8\n");
            writeFile(dir.filePath(QLatin1String(name) + QStringLiteral(".dic")), "0\n");
        }
        const QList<spelling::DictionaryFile> found = spelling::englishDictionaries({ dir.path() });
        QStringList languages;
        for (const spelling::DictionaryFile &file : found)
            languages << file.language;
        QCOMPARE(languages,
                 QStringList({ QStringLiteral("en_GB"), QStringLiteral("en_US"),
                               QStringLiteral("en_ZA") }));
        QCOMPARE(spelling::chooseLanguage(found, QStringLiteral("en_ZA"), QStringLiteral("en_GB")),
                 QStringLiteral("en_ZA"));
        QCOMPARE(spelling::chooseLanguage(found, QStringLiteral("fr_FR"), QStringLiteral("en_GB")),
                 QStringLiteral("en_GB"));
        QCOMPARE(spelling::chooseLanguage(found, QString(), QStringLiteral("de_DE")),
                 QStringLiteral("en_US"));
        QCOMPARE(spelling::chooseLanguage({}, QString(), QStringLiteral("en_US")), QString());
        QTemporaryDir empty;
        QVERIFY(spelling::englishDictionaries({ empty.path() }).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSpelling)
#include "tst_spelling.moc"
