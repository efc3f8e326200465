#ifndef TESTBATCH_H
#define TESTBATCH_H

// Included by the batches of a test program (cmake/RotavisTestPrograms.cmake), whose sources
// each stand inside a namespace of their own, ROTAVIS_TEST_NAMESPACE. There the batch makes
// Q_DECLARE_METATYPE a ROTAVIS_BATCH_METATYPE: the meta type that a source declares is
// specialised outside the namespace, through an alias of the type, and registered under the
// name the source gives it, as Q_DECLARE_METATYPE registers it.
#include <QMetaType>

#define ROTAVIS_BATCH_ALIAS(line) ROTAVIS_BATCH_ALIAS_(line)
#define ROTAVIS_BATCH_ALIAS_(line) BatchMetaType##line

#define ROTAVIS_BATCH_METATYPE(line, ...) \
    using ROTAVIS_BATCH_ALIAS(line) = __VA_ARGS__; \
    } \
    QT_BEGIN_NAMESPACE \
    template <> \
    struct QMetaTypeId<ROTAVIS_TEST_NAMESPACE::ROTAVIS_BATCH_ALIAS(line)> \
    { \
        enum { Defined = 1 }; \
        static int qt_metatype_id() \
        { \
            using Type = ROTAVIS_TEST_NAMESPACE::ROTAVIS_BATCH_ALIAS(line); \
            static QBasicAtomicInt metatype_id = Q_BASIC_ATOMIC_INITIALIZER(0); \
            if (const int id = metatype_id.loadAcquire()) \
                return id; \
            const int newId = qRegisterMetaType<Type>(#__VA_ARGS__, \
                                                      reinterpret_cast<Type *>(quintptr(-1))); \
            metatype_id.storeRelease(newId); \
            return newId; \
        } \
    }; \
    QT_END_NAMESPACE \
    namespace ROTAVIS_TEST_NAMESPACE {

#endif // TESTBATCH_H
