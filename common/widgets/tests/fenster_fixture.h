#pragma once
// Window services with recorded screens, processes, alpha steps and pauses,
// and a form to try them on; shared with the tests that place controls of
// the suite on that form.
#include "common/Ini.h"
#include "common/Message.h"
#include "common/Umgebung.h"
#include "common/widgets/Fenster.h"
#include "hosting/Ole_Form.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

class Fenster_Test : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Ini_Cache cache;
    Scripted_Messages messages;
    Umgebung env;
    std::unique_ptr<Fenster_Dienste> d;
    std::vector<Bildschirm> screens{{{0, 0, 1280, 1024}, {0, 0, 1280, 984}}};
    std::vector<int> alphas, pauses;

    void SetUp() override
    {
        env.Path_UVO = dir.path();
        env.OS_Win8 = true;
        d = std::make_unique<Fenster_Dienste>(cache, env, messages);
        d->Screens = [this] { return screens; };
        d->Primary_Screen = [] { return 0; };
        d->Own_Pid = 4711;
        d->Own_Exe = "/opt/korvat/bin/korvat1610";
        d->Processes = [] { return std::vector<Process_Entry>{{4711, "/opt/korvat/bin/korvat1610"}}; };
        d->Alpha = [this](QWidget*, int a) { alphas.push_back(a); };
        d->Pause = [this](int ms) { pauses.push_back(ms); };
        d->Fades_Supported = [] { return true; };
    }

    std::unique_ptr<Ole_Form> Form(const QString& name)
    {
        auto form = std::make_unique<Ole_Form>(name, Control_Environment::Desktop());
        form->Set_Font(New_Font(QStringLiteral("MS Sans Serif"), 8));
        form->setGeometry(100, 80, 400, 300);
        return form;
    }
};
