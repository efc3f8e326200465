#ifndef SIMUNITSTATE_H
#define SIMUNITSTATE_H

#include "simfirmwareimage.h"
#include "simparameterstore.h"
#include "simprofile.h"
#include "simspectrum.h"

#include <QHash>

// Everything a simulated unit remembers: which firmware runs, its identity,
// parameter memory, menus and the update it is receiving. Time is the unit's
// own clock in milliseconds, set before each use.
class SimUnitState
{
public:
    enum class Mode { Application, Bootloader };

    enum StatusState : quint8 {
        PowerUp = 0,
        SensorInit = 1,
        RadioInit = 2,
        Ready = 32,
        MenuOpen = 33,
    };

    explicit SimUnitState(const SimProfile &profile);

    // A bootloader that got chunks and then no frame for its idle time
    // finishes the update here.
    void setNow(qint64 ms);
    qint64 now() const { return m_now; }
    void noteFrame() { m_lastFrame = m_now; }

    Mode mode() const { return m_mode; }
    bool hasApplication() const { return m_application.has_value(); }
    const SimApplicationImage &application() const { return *m_application; }
    const SimBootloaderImage &bootloader() const { return m_bootloader; }
    QByteArray serial() const { return m_serial; }
    void setSerial(const QByteArray &serial) { m_serial = serial; }

    // Runs the application again: new init code, status from power-up, menu closed.
    void startApplication();
    void enterBootloader();
    // Checks an image received since entering; with a good one the unit runs
    // the application it names, with a broken one it has none and stays.
    void leaveBootloader();
    // False when the chunk's length prefix does not fit; the first chunk
    // erases the application.
    bool receiveChunk(const QByteArray &chunk);
    int receivedChunks() const { return m_update.chunkCount(); }

    SimParameterStore &parameters() { return m_parameters; }
    const SimParameterStore &parameters() const { return m_parameters; }

    quint16 initCode() const { return m_initCode; }
    StatusState statusState() const;
    // Ends the start-up phases of this run at once, whatever their times: a test that gives
    // them longer than it runs decides when the unit is ready.
    void finishStartUp() { m_startUpFinished = true; }
    std::optional<SimMenuPoint> openMenuPoint() const { return m_openMenuPoint; }
    // False, changing nothing, for a point whose script refuses it.
    bool enterMenuPoint(SimMenuPoint point);
    void leaveMenu();
    // The open point's data for one status poll: the next packet of its walk.
    QByteArray nextMenuPacket();
    // False when the point has neither a preset nor a reset effect.
    bool resetMenuPoint(SimMenuPoint point);

    std::optional<quint8> preset(SimMenuPoint point) const;
    bool setPreset(SimMenuPoint point, quint8 value);
    bool resetPreset(SimMenuPoint point);

    qint16 stick(quint8 channel) const { return m_sticks.value(channel); }
    // Also walks the open point's stick packets, where its script has them.
    void setStick(quint8 channel, qint16 value);

    SimSpectrum &spectrum() { return m_spectrum; }

private:
    void install(const SimApplicationImage &image);
    const SimMenuScript *script(SimMenuPoint point) const;
    void apply(const SimParameterEffect &effect);

    qint64 m_now = 0;
    qint64 m_lastFrame = 0;
    qint64 m_started = 0;
    bool m_startUpFinished = false;
    Mode m_mode = Mode::Application;
    std::optional<SimApplicationImage> m_application;
    SimBootloaderImage m_bootloader;
    QByteArray m_serial;
    SimParameterStore m_parameters;
    SimUpdateReceiver m_update;
    quint16 m_initCode = 0;
    std::optional<SimMenuPoint> m_openMenuPoint;
    QList<QByteArray> m_walk; // of the open point
    int m_walkIndex = 0;
    QMap<quint16, quint8> m_presets;
    QHash<quint8, qint16> m_sticks;
    SimSpectrum m_spectrum;
};

#endif // SIMUNITSTATE_H
