#include "TZR_F_DataM.h"

using namespace Qt::StringLiterals;

// The resources live in a static library; they must be registered by hand.
static void initUiResources()
{
    Q_INIT_RESOURCE(uitabs);
}

namespace tv::ui {

namespace {
TZR_F_DataM*& current()
{
    static TZR_F_DataM* form = nullptr;
    return form;
}
} // namespace

TZR_F_DataM::TZR_F_DataM(QWidget* parent) : QWidget(parent)
{
    initUiResources();
    setObjectName(u"ZR_F_DataM"_s);
    setAttribute(Qt::WA_DontShowOnScreen);
    image_Tab1_1.load(tabImagePath(1, false));
    Image_tab1_2.load(tabImagePath(1, true));
    image_Tab2_1.load(tabImagePath(2, false));
    image_Tab2_2.load(tabImagePath(2, true));
    current() = this;
}

TZR_F_DataM::~TZR_F_DataM()
{
    if (current() == this)
        current() = nullptr;
}

TZR_F_DataM* TZR_F_DataM::instance()
{
    return current();
}

QString TZR_F_DataM::tabImagePath(int style, bool active)
{
    return u":/tervana/ui/tabs/tab%1_%2.svg"_s.arg(style).arg(active ? 2 : 1);
}

} // namespace tv::ui
