// Frame time as game code reads it: scaled and unscaled frame time, clock speed, frame count.
#pragma once

namespace engine {

struct TimeState {
  double gameTime = 0.0;  // sum of scaled frame times
  double realTime = 0.0;  // sum of unscaled frame times
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float timeScale = 1.0f;
  int frameCount = 0;
  int targetFrameRate = -1;  // -1: the platform's default
};

// Reads the running engine's clock. The game sets the scale to 0 (tutorial pages), 0.15 and 1.
class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static double GameTime();
  static double RealTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static int FrameCount();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
};

}  // namespace engine
