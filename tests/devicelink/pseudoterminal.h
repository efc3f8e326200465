#ifndef PSEUDOTERMINAL_H
#define PSEUDOTERMINAL_H

#include <QString>

// A raw pseudo-terminal pair: tests open the terminal's path as a serial port.
class PseudoTerminal
{
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    bool isValid() const { return m_master >= 0; }
    QString path() const { return m_path; }

private:
    int m_master = -1;
    int m_terminal = -1;
    QString m_path;
};

#endif // PSEUDOTERMINAL_H
