import QtQuick

/// What all kinds of round share: their data, and how they answer a hit and a miss.
Item {
    required property var round
    required property Activity activity
    readonly property Voice voice: activity.voice
    readonly property Look look: Look {}
    property int misses

    function hit(sounds) {
        misses = 0;
        activity.approve(sounds);
    }

    function miss(sounds) {
        ++misses;
        activity.object(sounds.concat(activity.lesson.retry));
    }

    function win(sounds) {
        const praise = activity.lesson.praise;
        activity.win(sounds.concat(praise[activity.step % praise.length]));
    }

    /// Whether the voice is just now saying what this face shows.
    function isSpoken(face) {
        return voice.current !== "" && voice.current === face.sound;
    }

    /// The face, or what it shows instead where its sound cannot be heard.
    function heardOr(face) {
        const seen = face.seen ?? {};
        return activity.voice.audible || Object.keys(seen).length === 0 ? face : seen;
    }

    /// What a face says when it is tapped.
    function soundsOf(face) {
        return face.says ?? (face.sound ? [face.sound] : []);
    }
}
