import QtQuick

// The sky and the hills behind every screen.
Rectangle {
    width: 1024
    height: 552
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.skyTop }
        GradientStop { position: 0.85; color: Theme.skyBottom }
    }

    Picture {
        name: "hills"
        y: 432
        width: 1024
        height: 120
    }
}
