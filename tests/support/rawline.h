#ifndef RAWLINE_H
#define RAWLINE_H

#include <QByteArray>
#include <QString>

// The computer's end of a line, opened raw without the device link, so that
// tests see exactly the bytes a peer such as a simulated unit sends.
class RawLine
{
public:
    explicit RawLine(const QString &path);
    ~RawLine();
    RawLine(const RawLine &) = delete;
    RawLine &operator=(const RawLine &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    bool write(const QByteArray &bytes);
    // What arrives until count bytes are in or the line stays quiet for quietMs.
    QByteArray read(int count, int quietMs = 500);
    // Everything that arrives until the line stays quiet for quietMs.
    QByteArray readAll(int quietMs = 100) { return read(-1, quietMs); }
    // The number of separate reads the last read needed.
    int pieces() const { return m_pieces; }
    // True when the other end is closed.
    bool isHungUp() const { return m_hungUp; }

private:
    int m_fd = -1;
    int m_pieces = 0;
    bool m_hungUp = false;
};

#endif // RAWLINE_H
