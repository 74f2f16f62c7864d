import QtQuick
import Phonics.Platform

/// Plays sounds one after another, so that a lesson never talks over itself.
Item {
    id: voice

    /// The address of the sound being played, or "".
    readonly property string current: queue.sounds[queue.index] ?? ""
    /// Its place among the sounds last given to `say`, or -1.
    readonly property int index: current ? queue.index : -1
    /// How far it has come, in ms.
    readonly property int position: sound.position
    /// False once a sound has found no sound output to be heard on.
    readonly property bool audible: sound.audible

    /// All that it was last given has been heard.
    signal rested

    /// Breaks off what is being said and says these sounds. `then` is called only if they are heard to the end.
    function say(sounds, then) {
        hush();
        queue.sounds = sounds;
        queue.then = then;
        queue.playNext();
    }

    function hush() {
        breath.stop();
        sound.stop();
        queue.index = -1;
        queue.sounds = [];
        queue.then = undefined;
    }

    QtObject {
        id: queue

        property var sounds: []
        property int index: -1
        property var then

        function playNext() {
            if (index + 1 < sounds.length) {
                sound.source = Qt.resolvedUrl(sounds[index + 1]);
                sound.play();
                ++index;
                return;
            }
            const callback = then;
            voice.hush();
            voice.rested();
            if (callback)
                callback();
        }
    }

    Sound { id: sound; onFinished: breath.start() }
    Timer { id: breath; interval: 180; onTriggered: queue.playNext() }
}
