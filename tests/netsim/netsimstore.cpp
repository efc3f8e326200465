/*
 * Builds the in-memory sample data of the local service and provides lookups into it. sample fills
 * accounts, device types and items through makeItem, so each listed checksum is computed from the
 * item's bytes. It then changes single fields to make the draft, withdrawn, custom and
 * wrong-checksum cases. Payloads come from samplePdf, a one-page PDF with a consistent
 * cross-reference table, and from sampleFirmware, an UpdateImageWriter image. account and item
 * return pointers into the public lists, or null when nothing matches.
 */
#include "netsimstore.h"

#include "updateimagewriter.h"

#include <algorithm>

namespace {
QDateTime at(int year, int month, int day, int hour = 12)
{
    // Whole hours only: noon unless another hour is given.
    return QDateTime(QDate(year, month, day), QTime(hour, 0));
}

NetSimItem makeItem(int id, int type, const char *dataType, int deviceTypeId,
                    const QString &description, const QString &filename, const QByteArray &bytes)
{
    NetSimItem item;
    item.id = id;
    item.type = type;
    item.dataType = QLatin1String(dataType);
    item.deviceTypeId = deviceTypeId;
    item.description = description;
    item.filename = filename;
    item.bytes = bytes;
    // Computed from the bytes here, so only an explicit overwrite, as for the damaged document,
    // makes the two disagree.
    item.checksum = NetSimStore::checksumOf(bytes);
    item.created = at(2024, 3, 1);
    // Spreads the modification days over the month: item 101 gets day 2 and item 107 day 8.
    item.modified = at(2024, 3, 1 + id % 20);
    return item;
}
} // namespace

NetSimStore NetSimStore::sample()
{
    using namespace NetSimSample;
    NetSimStore store;

    NetSimAccount pilot;
    pilot.id = UserId;
    pilot.login = QLatin1String(Login);
    pilot.password = QLatin1String(Password);
    pilot.status = QStringLiteral("active");
    pilot.realName = QLatin1String(RealName);
    pilot.created = at(2023, 5, 2);
    pilot.modified = at(2024, 1, 15);
    // The inactive account is a copy of the first, so it shares the password. Only active = false
    // makes authenticate refuse it; the status text alone would not.
    NetSimAccount waiting = pilot;
    waiting.id = UserId + 1;
    waiting.login = QLatin1String(InactiveLogin);
    waiting.status = QStringLiteral("inactive");
    waiting.realName = QStringLiteral("Waiting Pilot");
    waiting.active = false;
    store.accounts << pilot << waiting;

    const char *names[] = {"Tyrlin", "KM5x0", "Plexo", "Tyrlin Plus", "KM5x1", "Aerlo"};
    // Ids run from 1 to 6 and index the names at id - 1. So TyrlinPlus (4) is named "Tyrlin Plus",
    // and device type 5 is "KM5x1", which matches OtherDeviceItem.
    for (int id = 1; id <= 6; ++id) {
        store.deviceTypes << NetSimDeviceType{id, QLatin1String(names[id - 1]),
                                              QStringLiteral("24 hexadecimal digits"),
                                              at(2022, 1, id)};
    }

    store.items << makeItem(FirmwareItem, 1, "firmware", TyrlinPlus,
                            QStringLiteral("Tyrlin Plus firmware 5.0.2"),
                            QStringLiteral("tyrlinplus_5_0_2.bin"), sampleFirmware(5, 0, 2));
    store.items << makeItem(ManualItem, 1, "pdfDocument", TyrlinPlus,
                            QStringLiteral("Tyrlin Plus manual"),
                            QStringLiteral("TyrlinPlus_Manual.pdf"),
                            samplePdf(QStringLiteral("Tyrlin Plus manual")));
    NetSimItem draft = makeItem(
            DraftItem, 1, "pdfDocument", TyrlinPlus, QStringLiteral("Quick start (draft)"),
            QStringLiteral("QuickStart.pdf"), samplePdf(QStringLiteral("Quick start")));
    draft.status = QStringLiteral("processing");
    store.items << draft;
    NetSimItem withdrawn = makeItem(
            WithdrawnItem, 1, "pdfDocument", TyrlinPlus, QStringLiteral("Old setup guide"),
            QStringLiteral("SetupGuide.pdf"), samplePdf(QStringLiteral("Setup guide")));
    withdrawn.error = QStringLiteral("Document withdrawn");
    store.items << withdrawn;
    // Type 2 with an empty filename, listed only with a session and the matching uid. Version
    // 5.0.3 gives bytes that differ from the common 5.0.2 image.
    NetSimItem custom = makeItem(CustomFirmwareItem, 2, "firmware", TyrlinPlus,
                                 QStringLiteral("Firmware for this unit"), QString(),
                                 sampleFirmware(5, 0, 3));
    custom.uid = QLatin1String(DeviceUid);
    store.items << custom;
    store.items << makeItem(EscapingItem, 1, "pdfDocument", TyrlinPlus,
                            QStringLiteral("Misnamed document"), QStringLiteral("../escape.pdf"),
                            samplePdf(QStringLiteral("Misnamed")));
    NetSimItem wrong = makeItem(WrongChecksumItem, 1, "pdfDocument", TyrlinPlus,
                                QStringLiteral("Damaged document"), QStringLiteral("Damaged.pdf"),
                                samplePdf(QStringLiteral("Damaged")));
    // XOR with a nonzero mask always changes the value, so this listed checksum never matches the
    // bytes.
    wrong.checksum ^= 0x5555;
    store.items << wrong;
    store.items << makeItem(OtherDeviceItem, 1, "pdfDocument", 5, QStringLiteral("KM5x1 manual"),
                            QStringLiteral("KM5x1_Manual.pdf"),
                            samplePdf(QStringLiteral("KM5x1 manual")));
    return store;
}

int NetSimStore::checksumOf(const QByteArray &bytes)
{
    // Uses qChecksum with its default ISO 3309 standard.
    return qChecksum(bytes.constData(), uint(bytes.size()));
}

QByteArray NetSimStore::samplePdf(const QString &title)
{
    // Parentheses delimit PDF strings, so they are blanked to keep the title a single string
    // literal.
    const QByteArray text = title.toLatin1().replace('(', ' ').replace(')', ' ');
    const QByteArray stream = "BT /F1 18 Tf 40 150 Td (" + text + ") Tj ET";
    const QList<QByteArray> objects = {
            "<< /Type /Catalog /Pages 2 0 R >>",
            "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Contents 4 0 R "
            "/Resources << /Font << /F1 5 0 R >> >> >>",
            "<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream
                    + "\nendstream",
            "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };

    // "%PDF-1.4\n" is 9 bytes, so the first object's offset is 9 and its xref entry reads
    // 0000000009.
    QByteArray pdf = "%PDF-1.4\n";
    QList<int> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        // Each offset is taken before its object is appended, so it points at the "N 0 obj" line.
        // Objects are numbered by list position plus one, which keeps references such as 2 0 R and
        // 5 0 R correct.
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const int xref = pdf.size();
    // Entry 0 is the free-list head, so the table has one more entry than there are objects: 6 for
    // the 5 objects. Each entry is a 10-digit offset, a 5-digit generation and a flag.
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (int offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    // startxref carries the byte offset of the "xref" keyword, recorded before the table was
    // written.
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1)
            + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

QByteArray NetSimStore::sampleFirmware(quint16 major, quint16 minor, quint16 patch)
{
    UpdateImageWriter writer;
    writer.setHeaderVersion(2).setTargetHardware(2, 0).setTargetFirmware(major, minor, patch);
    writer.setInfo("local service image");
    // Four 256-byte chunks filled with 'A' to 'D', so two sample images differ only through their
    // version fields.
    for (int chunk = 0; chunk < 4; ++chunk)
        writer.addChunk(QByteArray(256, char('A' + chunk)));
    return writer.image();
}

NetSimAccount *NetSimStore::account(const QString &login)
{
    const auto it = std::find_if(accounts.begin(), accounts.end(),
                                 [&](const NetSimAccount &a) { return a.login == login; });
    // Returns the first match, or null when none matches.
    return it == accounts.end() ? nullptr : &*it;
}

NetSimItem *NetSimStore::item(int id)
{
    const auto it = std::find_if(items.begin(), items.end(),
                                 [id](const NetSimItem &i) { return i.id == id; });
    return it == items.end() ? nullptr : &*it;
}

int NetSimStore::nextAccountId() const
{
    // Starts at 1, so an empty list gives 1; the sample accounts give 19.
    int next = 1;
    for (const NetSimAccount &a : accounts)
        next = qMax(next, a.id + 1);
    return next;
}
