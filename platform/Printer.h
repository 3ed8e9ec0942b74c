#pragma once

#include <QString>

class QTextDocument;

namespace platform {

// The system's default printer.
class Printer
{
public:
    virtual ~Printer() = default;
    // Prints the document, formatted. Returns an empty string on success, otherwise a
    // sentence telling the user why nothing was printed.
    virtual QString print(const QTextDocument &document) = 0;
};

// QPrinter on the system's default printer.
class QtPrinter final : public Printer
{
public:
    QString print(const QTextDocument &document) override;
};

} // namespace platform
