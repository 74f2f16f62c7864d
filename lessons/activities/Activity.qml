import QtQuick
import Phonics.Platform

/// The frame of every lesson: the voice, the replay button, a star for each step, feedback and the end.
///
/// Whatever is placed in it lies under the replay button and the stars, which reach down to y 90.
Rectangle {
    id: activity

    required property var lesson
    property int steps
    property int step
    /// The instruction in writing, for a grown-up and for a device without sound.
    property string caption
    /// The sounds that the replay button plays.
    property var prompt: []
    /// A function, if any, that is called when those have been heard to the end.
    property var afterPrompt
    /// The sounds that follow the cheer at the end.
    property var farewell: []
    /// Set while a step that has been won is being praised; nothing can be tapped then.
    property bool praising
    property bool finished
    /// Set while a step, or the end, comes into view. Nothing can be tapped until it is shown, so that quick taps
    /// meant for the screen before it do not land on it.
    readonly property bool arriving: arrival.running
    /// Whether this lesson tells that the device has no sound: only the first one after the app starts does.
    property bool tellsSilence
    property real shown: 1

    readonly property Voice voice: Voice {}
    readonly property Look look: Look {}
    default property alias content: board.data

    /// A step has begun, the first one too.
    signal began

    function begin(index) {
        voice.hush();
        praising = false;
        step = index;
        finished = false;
        arrival.restart();
        began();
    }

    /// Goes on to the next step, or to the end.
    function advance() {
        if (step + 1 < steps) {
            begin(step + 1);
            return;
        }
        finished = true;
        arrival.restart();
        voice.say(["effect/cheer.opus", ...farewell]);
    }

    /// Answers a right tap that does not yet win the step.
    function approve(sounds) {
        chime.say(["effect/right.opus"]);
        voice.say(sounds);
    }

    /// Answers a wrong tap.
    function object(sounds) {
        chime.say(["effect/wrong.opus"]);
        voice.say(sounds);
    }

    /// Awards the step's star, and goes on when these sounds have been heard.
    function win(sounds) {
        praising = true;
        chime.say(["effect/right.opus"]);
        voice.say(sounds, advance);
    }

    width: 736
    height: 552
    color: look.cream
    Component.onCompleted: {
        tellsSilence = !(Stage.root?.silenceTold ?? false);
        begin(0);
    }

    // Feedback sounds at once, beside the voice.
    Voice { id: chime }

    Item {
        anchors.fill: parent
        enabled: !activity.praising && !activity.arriving
        visible: !activity.finished
        opacity: activity.shown

        Item { id: board; anchors.fill: parent }
        RoundButton {
            x: 18
            y: 16
            name: "Hear it again"
            picture: activity.voice.audible ? "picture/icon-speaker.svg" : "picture/muted-speaker.svg"
            onTapped: activity.voice.say(activity.prompt, activity.afterPrompt)
        }
        Stars {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30 - height / 2
            visible: count > 1
            count: activity.steps
            earned: activity.step + (activity.praising ? 1 : 0)
        }
        // Said over the first step's empty stars of the first lesson of the run: without sound the lessons can
        // be finished, not learnt.
        Rectangle {
            x: 98
            y: 10
            width: parent.width - 2 * x
            height: 40
            radius: 12
            color: activity.look.sun
            visible: activity.tellsSilence && !activity.voice.audible && activity.step === 0
            onVisibleChanged: if (visible && Stage.root) Stage.root.silenceTold = true

            Label {
                anchors { fill: parent; margins: 4 }
                size: 20
                marked: "No sound here: these lessons need sound to teach."
            }
        }
        Label {
            x: 98
            y: 52
            width: parent.width - 2 * x
            height: 34
            size: 22
            font.bold: false
            marked: activity.caption
        }
    }

    Loader {
        id: finale
        anchors.fill: parent
        enabled: !activity.arriving
        opacity: activity.shown
        source: activity.finished ? "Finale.qml" : ""
    }
    // The new step fades in, and takes taps once it is there.
    NumberAnimation {
        id: arrival
        target: activity
        property: "shown"
        from: 0.25
        to: 1
        duration: 300
    }
    Connections {
        target: finale.item
        function onAgain() { activity.begin(0); }
    }
}
