// Window size, scale and full screen through the running program.
#include "tests/app/appfixture.h"

namespace {

class resize : public appfixture {};

TEST_F(resize, startsatthedefaultgeometry) {
  startandsettle();
  EXPECT_EQ(gfx::screenwidth, 768);
  EXPECT_EQ(gfx::screenheight, 560);
  EXPECT_EQ(gfx::notesonscreen, 18);
  EXPECT_EQ(gfx::patternmanagerx, 652);
  EXPECT_EQ(window.minw(), 768);
  EXPECT_EQ(window.minh(), 540);
  EXPECT_TRUE(window.shown());
  EXPECT_EQ(window.presentedw(), 768);
  EXPECT_EQ(window.presentedh(), 560);
}

TEST_F(resize, belowtheminimumgrowsbackthreestepslater) {
  startandsettle();
  window.userresize(500, 300);
  steps(3);  // taken as it is at first; the third step asks for the minimum
  EXPECT_EQ(gfx::windowwidth, 500);
  int w = 0, h = 0;
  window.innersize(w, h);
  EXPECT_EQ(w, 768);
  steps(1);  // and the window's answer is handled
  EXPECT_EQ(gfx::windowwidth, 768);
  EXPECT_EQ(gfx::windowheight, 540);
}

TEST_F(resize, onlytheoffendingsidegrows) {
  startandsettle();
  window.userresize(1000, 300);
  steps(6);
  EXPECT_EQ(gfx::windowwidth, 1000);
  EXPECT_EQ(gfx::windowheight, 540);
}

TEST_F(resize, savedfifteenstepsafterthelastresize) {
  startandsettle();
  steps(20);
  window.userresize(900, 600);
  steps(1);
  window.userresize(1000, 700);
  steps(1);  // the last resize
  steps(13);
  EXPECT_EQ(platform::getint(settings, "windowwidth"), 768);
  steps(1);
  EXPECT_EQ(platform::getint(settings, "windowwidth"), 1000);
  EXPECT_EQ(platform::getint(settings, "windowheight"), 700);
}

TEST_F(resize, scaleoneandahalf) {
  startandsettle();
  app->changescalemode(1);
  steps(6);
  EXPECT_EQ(gfx::windowwidth, 1152);
  EXPECT_EQ(gfx::windowheight, 690);
  EXPECT_EQ(gfx::screenwidth, 768);
  EXPECT_EQ(gfx::screenheight, 460);
  EXPECT_EQ(gfx::notesonscreen, 13);
  EXPECT_EQ(window.presentedw(), 768);  // the drawn part, stretched over the window
  EXPECT_EQ(window.presentedh(), 460);
  // The mouse in window pixels, truncated to logical ones.
  window.push(platform::windowevent::motion(1151, 689));
  steps(1);
  EXPECT_EQ(control::mx, 767);
  EXPECT_EQ(control::my, 459);
  app->changescalemode(0);  // SCALE DOWN keeps the larger window
  steps(6);
  EXPECT_EQ(gfx::screenwidth, 1152);
  EXPECT_EQ(window.minw(), 768);
}

TEST_F(resize, oldframestaysuntilthenextdraw) {
  startandsettle();
  const uint32_t corner = pixel(0, 0);
  window.userresize(900, 600);
  app->pumpevents();
  EXPECT_EQ(gfx::framewidth, 900);
  EXPECT_EQ(pixel(0, 0), corner);
  EXPECT_EQ(gfx::updatebackground, 5);
}

TEST_F(resize, fullscreenbyctrlfonceperpress) {
  startandsettle();
  keydown(17);
  keydown(70);
  steps(3);  // held: one toggle
  EXPECT_TRUE(control::fullscreen);
  EXPECT_TRUE(window.fullscreen());
  EXPECT_EQ(gfx::windowwidth, 1920);
  keyup(70);
  steps(1);  // Control still down: not yet released
  keydown(70);
  steps(1);
  EXPECT_TRUE(control::fullscreen);
  keyup(70);
  keyup(17);
  steps(1);
  keydown(15);  // Command does the same
  keydown(70);
  steps(1);
  EXPECT_FALSE(control::fullscreen);
  EXPECT_FALSE(window.fullscreen());
  steps(2);
  EXPECT_EQ(gfx::windowwidth, 768);
}

TEST_F(resize, focussetsthepresentationrate) {
  startandsettle();
  window.push(platform::windowevent::of(platform::eventkind::focuslost));
  steps(10);  // frames drawn meanwhile keep the low rate
  EXPECT_EQ(window.framerate(), 1);
  window.push(platform::windowevent::of(platform::eventkind::focusgained));
  app->pumpevents();
  EXPECT_EQ(window.framerate(), 30);
}

}  // namespace
