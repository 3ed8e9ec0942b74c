#pragma once

namespace platform {

// Beep, DoEvents and ending the program: behind a seam so tests can see them happen.
class System
{
public:
    virtual ~System() = default;
    virtual void beep() = 0;
    virtual void doEvents() = 0;
    // Ends the program at once: no further window events, the event loop exits.
    virtual void endProgram() = 0;
};

class QtSystem final : public System
{
public:
    void beep() override;
    void doEvents() override;
    void endProgram() override;
};

} // namespace platform
