#include "editor/PlainText.h"

#include <QRandomGenerator>
#include <QTest>

using editor::LineEnd;

namespace {

constexpr char16_t kParagraphEnd = 0x2029;
constexpr char16_t kFrameStart = 0xFDD0;
constexpr char16_t kFrameEnd = 0xFDD1;

QString units(std::initializer_list<char16_t> codes)
{
    return QString(reinterpret_cast<const QChar *>(std::data(codes)), qsizetype(codes.size()));
}

// A document's raw text, as QTextDocument::toRawText gives it.
struct Case
{
    const char *name;
    QString raw;
    QByteArray crLf; // the file's bytes
};

} // namespace

// The text of a document as it leaves for a file: one pass from the raw text to UTF-8, which
// must give exactly the bytes of the plain text encoded by Qt.
class TestPlainText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void encodesAsQtEncodesThePlainText_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QByteArray>("crLf");
        const QString pair = units({ 0xD834, 0xDD1E }); // U+1D11E, beyond the BMP
        const Case cases[] = {
            { .name = "empty document", .raw = {}, .crLf = {} },
            { .name = "paragraphs", .raw = QStringLiteral("one\u2029two"), .crLf = "one\r\ntwo" },
            { .name = "ending in a paragraph end",
              .raw = QStringLiteral("text\u2029"),
              .crLf = "text\r\n" },
            { .name = "only paragraph ends",
              .raw = units({ kParagraphEnd, kParagraphEnd }),
              .crLf = "\r\n\r\n" },
            { .name = "no-break space, line separator and tab kept",
              .raw = QStringLiteral("a\u00a0b\u2028c\td"),
              .crLf = "a\xc2\xa0"
                      "b\xe2\x80\xa8"
                      "c\td" },
            { .name = "two- and three-byte characters after ASCII runs of every length",
              .raw = QStringLiteral("é“abcde—fghijklmn”"),
              .crLf = "\xc3\xa9\xe2\x80\x9c"
                      "abcde\xe2\x80\x94"
                      "fghijklmn\xe2\x80\x9d" },
            { .name = "a surrogate pair",
              .raw = QStringLiteral("a") + pair + QStringLiteral("b"),
              .crLf = "a\xf0\x9d\x84\x9e"
                      "b" },
            { .name = "a lone high surrogate at the end",
              .raw = units({ u'a', 0xD834 }),
              .crLf = "a?" },
            { .name = "a lone high surrogate before ASCII",
              .raw = units({ 0xD834, u'a', u'b', u'c', u'd', u'e' }),
              .crLf = "?abcde" },
            { .name = "a lone low surrogate", .raw = units({ u'a', 0xDD1E, u'b' }), .crLf = "a?b" },
            { .name = "two high surrogates, then a pair",
              .raw = units({ 0xD834, 0xD834, 0xDD1E }),
              .crLf = "?\xf0\x9d\x84\x9e" },
            { .name = "a pair split by a paragraph end",
              .raw = units({ 0xD834, kParagraphEnd, 0xDD1E }),
              .crLf = "?\r\n?" },
            { .name = "frame markers left out, and a pair around one still joins",
              .raw = units({ kFrameStart, u'a', 0xD834, kFrameEnd, 0xDD1E, kFrameEnd }),
              .crLf = "a\xf0\x9d\x84\x9e" },
            { .name = "noncharacters other than the frame markers are text",
              .raw = units({ 0xFDD2, 0xFFFF }),
              .crLf = "\xef\xb7\x92\xef\xbf\xbf" },
        };
        for (const Case &c : cases)
            QTest::newRow(c.name) << c.raw << c.crLf;

        // Every kind of unit after ASCII runs of every length: the four-at-a-time path has to
        // hand over to the one-at-a-time path wherever a run ends.
        const char16_t others[] = { 0xE9,        0x201C,    kParagraphEnd, 0xD834, 0xDD1E,
                                    kFrameStart, kFrameEnd, 0x2028,        0xFFFF };
        QRandomGenerator random(20261214);
        QString mixed;
        for (int i = 0; i < 5000; ++i) {
            for (int run = random.bounded(10); run > 0; --run)
                mixed += QChar(u'a' + random.bounded(26));
            mixed += QChar(others[random.bounded(int(std::size(others)))]);
        }
        QTest::newRow("a long random mix")
            << mixed << editor::plainText(mixed, LineEnd::CrLf).toUtf8();
    }

    void encodesAsQtEncodesThePlainText()
    {
        QFETCH(QString, raw);
        QFETCH(QByteArray, crLf);
        QCOMPARE(editor::plainTextUtf8(raw, LineEnd::CrLf), crLf);
        QCOMPARE(editor::plainText(raw, LineEnd::CrLf).toUtf8(), crLf);
        QCOMPARE(editor::plainTextUtf8(raw, LineEnd::Lf),
                 editor::plainText(raw, LineEnd::Lf).toUtf8());
    }
};

QTEST_GUILESS_MAIN(TestPlainText)
#include "tst_plaintext.moc"
