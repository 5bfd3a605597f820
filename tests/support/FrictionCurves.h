#pragma once

// Friction curves of known coefficients for the friction window's tests and the report
// gallery: the force over the way of a sled pulled over a sample.

#include <QString>

#include <memory>

class TLineSeriesEXT;

// Positions i/10 mm for i = 0..300; the force rises from 0 to 3.0 N over the first 1.0 mm
// (the static peak), then slides at 2.0 N from 1.1 mm on. With a normal force of 4 N:
// static coefficient 0.75, dynamic 0.5.
std::unique_ptr<TLineSeriesEXT> frictionStepCurve(double normalForce);

// A curve sliding at dynamic × normalForce N over 0..30 mm (one point per 0.1 mm), named.
std::unique_ptr<TLineSeriesEXT> frictionFlatCurve(const QString& name, double dynamic, double normalForce);
