#pragma once

#include "machine/IPortChooser.h"

class Prompts;
class QWidget;

// The port chooser of the program: shows TFrmPortSelector modally, centred on its parent.
class PortSelectorChooser : public IPortChooser {
public:
    explicit PortSelectorChooser(QWidget* parent = nullptr, Prompts* prompts = nullptr,
                                 const QString& configFolder = QString())
        : FParent(parent), FPrompts(prompts), FConfigFolder(configFolder)
    {
    }

    bool choose(QString& devName, qint32& baud) override;

private:
    QWidget* FParent;
    Prompts* FPrompts;
    QString FConfigFolder;
};
