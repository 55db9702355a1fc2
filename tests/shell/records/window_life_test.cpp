// What a window keeps lives and ends with it: a program started after another starts with
// nothing the first one kept.
#include "support/app_fixture.h"

#include "shell/questions/questions.h"

#include <QPointer>

using vt::AppTest;

TEST_F(AppTest, ANewWindowStartsWithNoneOfTheQuestionWindowsOfTheLast)
{
    ASSERT_TRUE(openCase());
    clickButton("cmdQuestion", 0);
    QPointer<vs::QuestionWindow> first = vs::frmQuestion();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());

    // The window ends and another starts: the question window went with the first, and the
    // new window's Questions button opens one of its own rather than closing the old one.
    program.reset();
    EXPECT_TRUE(!first || !first->isVisible());
    program = vs::Program::start(db.dir(), vs::SplashMode::Modeless);
    ASSERT_TRUE(program);
    program->splash().hide();
    EXPECT_EQ(vs::frmQuestion(), nullptr);
    ASSERT_TRUE(openCase());
    clickButton("cmdQuestion", 0);
    ASSERT_NE(vs::frmQuestion(), nullptr);
    EXPECT_TRUE(vs::frmQuestion()->isVisible());
    EXPECT_NE(vs::frmQuestion(), first.data());
}
