#include "TZR_F_DataM.h"

using namespace Qt::StringLiterals;

// The resources live in a static library; they must be registered by hand.
static void initUiResources()
{
    Q_INIT_RESOURCE(uitabs);
}

namespace tv::ui {

TZR_F_DataM::TZR_F_DataM(QWidget* parent) : QWidget(parent)
{
    initUiResources();
    setObjectName(u"ZR_F_DataM"_s);
    setAttribute(Qt::WA_DontShowOnScreen);
}

TZR_F_DataM::~TZR_F_DataM() = default;

const QPixmap& TZR_F_DataM::picture(int slot, int style, bool active) const
{
    QPixmap& image = m_pictures.at(slot);
    if (image.isNull())
        image.load(tabImagePath(style, active));
    return image;
}

QString TZR_F_DataM::tabImagePath(int style, bool active)
{
    return u":/tervana/ui/tabs/tab%1_%2.svg"_s.arg(style).arg(active ? 2 : 1);
}

} // namespace tv::ui
