// The calculator window's members on the fake backend: each one it exposes is the control its
// description names so, whether or not the window's own code reads it.
#include "Upozmod.h"
#include "fake_backend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace {

TEST(WindowMembers, EachIsTheControlOfItsName) {
    forms::TApplication application;
    application.UseBackend(std::make_unique<FakeBackend>());
    TFpozmod* w = nullptr;
    application.CreateForm(w);
    const std::pair<const forms::TControl*, std::string> members[] = {
        {w->Label1, "Label1"},
        {w->epod, "epod"},
        {w->Label2, "Label2"},
        {w->Edit1, "Edit1"},
        {w->epb, "epb"},
        {w->btnIzracunaj, "btnIzracunaj"},
        {w->rg, "rg"},
        {w->ebk, "ebk"},
        {w->StaticText1, "StaticText1"},
        {w->StaticText2, "StaticText2"},
        {w->eek, "eek"},
        {w->StaticText3, "StaticText3"},
        {w->StaticText4, "StaticText4"},
        {w->epek, "epek"},
        {w->StaticText5, "StaticText5"},
        {w->StaticText6, "StaticText6"},
        {w->Eiz, "Eiz"},
        {w->StaticText7, "StaticText7"},
        {w->StaticText8, "StaticText8"},
        {w->efun, "efun"},
        {w->StaticText9, "StaticText9"},
        {w->StaticText10, "StaticText10"},
    };
    for (const auto& [member, name] : members) {
        SCOPED_TRACE(name);
        ASSERT_NE(w->FindControl(name), nullptr);
        EXPECT_EQ(member, w->FindControl(name));
    }
}

} // namespace
