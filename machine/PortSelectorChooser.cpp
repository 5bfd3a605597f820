/*
 * Builds a fresh selector per call, runs it modally, and copies its port and baud back only on
 * Reconnect.
 */
#include "machine/PortSelectorChooser.h"

#include "machine/TFrmPortSelector.h"

bool PortSelectorChooser::choose(QString& devName, qint32& baud)
{
    TFrmPortSelector selector(FParent, FPrompts, FConfigFolder);
    selector.exec();
    if (!selector.Reconnect())
        return false;
    devName = selector.DevName();
    baud = selector.Baud();
    return true;
}
