#pragma once

#include <QString>

namespace platform {

// The system clipboard in its text format.
class Clipboard
{
public:
    virtual ~Clipboard() = default;
    // The clipboard's text; empty when it holds no text at all.
    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
};

class QtClipboard final : public Clipboard
{
public:
    QString text() const override;
    void setText(const QString &text) override;
};

} // namespace platform
