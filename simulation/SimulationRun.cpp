#include "simulation/SimulationRun.h"

int ToleranceMode = 0;
int SecondToleranceMode = 0;
int MatchMode = 0;
bool CirclesOn = false;
bool AutoscaleAsked = false;
double MatchFrequency = 0;
