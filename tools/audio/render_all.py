"""Renders every sound effect to assets/Sound/*.wav and both music loops to assets/Music/*.ogg."""
import argparse
import subprocess
import tempfile
from pathlib import Path

import dsp
import effects
import music
import voice

REPO = Path(__file__).resolve().parents[2]
OGG_QUALITY = "4"
OGG_SERIAL = "1"  # fixed stream serial so that regenerating gives the same bytes


def write_effects(sound_dir):
    sounds = {**effects.game_sounds(voice.say("Oil pool!")), **effects.interface_sounds()}
    for name, x in sounds.items():
        path = sound_dir / f"{name}.wav"
        path.parent.mkdir(parents=True, exist_ok=True)
        dsp.write_wav(path, dsp.finish_effect(x, effects.LOUDNESS_OFFSETS_DB.get(name, 0.0)))
        print(path.relative_to(REPO))


def write_music(music_dir):
    music_dir.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for name, with_voice in (("Inst", False), ("Song", True)):
            wav = Path(work) / f"{name}.wav"
            dsp.write_wav(wav, music.render(with_voice))
            target = music_dir / f"{name}.ogg"
            subprocess.run(["oggenc", "-Q", "-q", OGG_QUALITY, "-s", OGG_SERIAL, "-o", str(target), str(wav)],
                           check=True)
            print(target.relative_to(REPO))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--only", choices=["effects", "music"], help="render just one group")
    args = parser.parse_args()
    if args.only != "music":
        write_effects(REPO / "assets" / "Sound")
    if args.only != "effects":
        write_music(REPO / "assets" / "Music")


if __name__ == "__main__":
    main()
