#pragma once

// Each of these reports its lines of the table, and is called in a process of its own.
namespace bench {

// Field.cpp
void MeasureSimulation();
void MeasureFrames();
void MeasureSaving();
void MeasureGrowth(int minutesOfPlay);

// Crowd.cpp
void MeasureCrowd();

// Screens.cpp
void MeasureScreens(bool listEach);

// Window.cpp
void MeasureStart();
void MeasureWindow();

// Server.cpp
void MeasureServer();

}  // namespace bench
