#ifndef PROMPTSEAM_H
#define PROMPTSEAM_H

#include <scriptedprompts.h>

// For a test class that derives from it: the pages' prompts answered by a ScriptedPrompts
// from installPrompts() to removePrompts(), without modal loops.
class PromptSeam
{
protected:
    void installPrompts()
    {
        m_prompts = new ScriptedPrompts;
        ZVDevicePrompts::setInstance(m_prompts);
    }
    void removePrompts()
    {
        ZVDevicePrompts::setInstance(nullptr);
        m_prompts = nullptr;
    }

    // Owned by ZVDevicePrompts while installed.
    ScriptedPrompts *m_prompts = nullptr;
};

#endif // PROMPTSEAM_H
