#ifndef EXACTBUFFER_H
#define EXACTBUFFER_H

#include <QByteArray>

#include <vector>

// Bytes held in a heap block of exactly their size, without the terminating
// zero that QByteArray adds, so that a sanitizer build catches any read past
// the end of untrusted data.
class ExactBuffer
{
public:
    explicit ExactBuffer(const QByteArray &bytes)
        : m_bytes(bytes.cbegin(), bytes.cend())
    { }

    QByteArray bytes() const
    {
        return QByteArray::fromRawData(m_bytes.data(), int(m_bytes.size()));
    }

private:
    std::vector<char> m_bytes;
};

#endif // EXACTBUFFER_H
