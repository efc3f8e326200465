#include "pseudoterminal.h"

#include <pty.h>
#include <termios.h>
#include <unistd.h>

PseudoTerminal::PseudoTerminal()
{
    char name[256] = {};
    if (openpty(&m_master, &m_terminal, name, nullptr, nullptr) != 0) {
        m_master = m_terminal = -1;
        return;
    }
    // Raw, so that the kernel never echoes; the terminal end stays open for the pair's
    // lifetime so the master never reports a hang-up between opens.
    termios settings;
    tcgetattr(m_terminal, &settings);
    cfmakeraw(&settings);
    tcsetattr(m_terminal, TCSANOW, &settings);
    m_path = QString::fromLocal8Bit(name);
}

PseudoTerminal::~PseudoTerminal()
{
    if (m_terminal >= 0)
        ::close(m_terminal);
    if (m_master >= 0)
        ::close(m_master);
}
