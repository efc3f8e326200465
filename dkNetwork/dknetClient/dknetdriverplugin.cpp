/*
 * Out-of-line constructor and destructors for the driver plug-in base and the creator base.
 */
#include "dknetdriverplugin.h"

DKNetDriverPlugin::DKNetDriverPlugin(QObject *parent)
    : QObject(parent)
{ }

DKNetDriverPlugin::~DKNetDriverPlugin() = default;

DKNetDriverCreatorBase::~DKNetDriverCreatorBase() = default;
