#include "app/SpellingPass.h"

#include "spelling/SpellChecker.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace app {

SpellingPass::SpellingPass(QTextEdit &sermon, const spelling::SpellChecker &checker)
    : m_sermon(sermon)
    , m_checker(checker)
    , m_start(sermon.document())
{
    const QTextCursor caret = sermon.textCursor();
    m_from = caret.selectionStart();
    m_start.setPosition(m_from);
}

QTextCursor SpellingPass::findIn(int from, int to) const
{
    QTextDocument &document = *m_sermon.document();
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        for (const spelling::WordSpan &word : m_checker.misspellings(block.text())) {
            const int start = block.position() + int(word.start);
            if (start + int(word.length) <= from)
                continue;
            if (start >= to)
                return {};
            QTextCursor found(&document);
            found.setPosition(start);
            found.setPosition(start + int(word.length), QTextCursor::KeepAnchor);
            return found;
        }
    }
    return {};
}

bool SpellingPass::next()
{
    if (m_complete)
        return false;
    const int end = m_sermon.document()->characterCount();
    QTextCursor found = findIn(m_from, m_wrapped ? m_start.position() : end);
    if (found.isNull() && !m_wrapped) {
        m_wrapped = true;
        m_from = 0;
        found = findIn(0, m_start.position());
    }
    if (found.isNull()) {
        m_complete = true;
        m_word = QTextCursor();
        return false;
    }
    m_word = found;
    m_sermon.setTextCursor(found);
    m_sermon.ensureCursorVisible();
    return true;
}

QString SpellingPass::word() const
{
    return m_word.isNull() ? QString() : m_word.selectedText();
}

SpellingPass::Sentence SpellingPass::sentence() const
{
    if (m_word.isNull())
        return {};
    const QString paragraph = m_word.block().text();
    const qsizetype wordStart = m_word.selectionStart() - m_word.block().position();
    const qsizetype wordEnd = m_word.selectionEnd() - m_word.block().position();
    const auto endsSentence = [](QChar c) {
        return c == u'.' || c == u'!' || c == u'?';
    };
    qsizetype from = wordStart;
    while (from > 0 && !endsSentence(paragraph.at(from - 1)))
        --from;
    qsizetype to = wordEnd;
    while (to < paragraph.size() && !endsSentence(paragraph.at(to)))
        ++to;
    if (to < paragraph.size())
        ++to;
    const QString raw = paragraph.mid(from, to - from);
    qsizetype lead = 0;
    while (lead < raw.size() && raw.at(lead).isSpace())
        ++lead;
    return { raw.trimmed(), wordStart - from - lead };
}

bool SpellingPass::change(const QString &replacement)
{
    if (m_word.isNull())
        return next();
    m_word.insertText(replacement);
    m_from = m_word.position();
    return next();
}

bool SpellingPass::changeAll(const QString &replacement)
{
    if (m_word.isNull())
        return next();
    const QString misspelt = word();
    QTextDocument &document = *m_sermon.document();
    // Moves with the replacements before it, so the pass goes on where the word stood.
    QTextCursor here(&document);
    here.setPosition(m_word.selectionStart());
    const QRegularExpression whole(
        QStringLiteral("(?<![\\w'’])%1(?![\\w'’])").arg(QRegularExpression::escape(misspelt)),
        QRegularExpression::UseUnicodePropertiesOption);
    QTextCursor edit(&document);
    edit.beginEditBlock();
    for (QTextCursor found = document.find(whole, 0); !found.isNull();
         found = document.find(whole, found)) {
        found.insertText(replacement);
    }
    edit.endEditBlock();
    m_from = here.position();
    return next();
}

bool SpellingPass::skip()
{
    if (!m_word.isNull())
        m_from = m_word.selectionEnd();
    return next();
}

} // namespace app
