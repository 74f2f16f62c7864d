#pragma once

#include "tests/service/Device.h"

/// A running service with a small school on it, everyone signed in on a device of their own.
struct School {
    /// Starts the service with those arguments.
    explicit School(const QStringList& arguments = {});

    ServiceProcess service;
    Device ann{service};   ///< The teacher of Owls and Bees.
    Device zoe{service};   ///< A pupil in Owls.
    Device ben{service};   ///< A pupil in Bees.
    Device rival{service}; ///< The teacher of Cats, who has nothing to do with the others.
    Device guest{service};
    QString owls, bees, cats; ///< The class ids.
};
