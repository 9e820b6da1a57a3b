#pragma once

#include <QMutex>
#include <QTranslator>

// Qt's own texts in German (qtbase_de), read from Qt's translations folder when Qt first asks
// for one of them (a context menu, a report's button, an accessible action's name) instead of
// at start-up, where the first frame needs none. Without the file they stay English.
class QtTextsOnDemand : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText,
        const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

private:
    // Qt may ask from any thread.
    mutable QMutex reading_;
    mutable bool read_ = false;
    mutable QTranslator texts_;
};
