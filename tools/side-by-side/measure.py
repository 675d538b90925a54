#!/usr/bin/env python3
"""measure.py NAME ENTER PLAY -- COMMAND...

Runs COMMAND in a virtual display of its own (1280 x 1024, software GL with two rasteriser
threads, no sound) with a fresh HOME, and $PRESENT_LOG's library loaded to log each picture.
Three seconds after the first picture it runs ENTER (a shell command, once) to reach play, waits
two seconds, then runs PLAY (a shell command) over and over for 15 seconds. Prints one JSON line:
the first picture's time after launch, the peak resident memory, pictures a second, CPU a picture
and CPU per cent (the whole process, rasteriser threads included) and the 99th-percentile gap
between pictures, over those 15 seconds, with the load average. Screenshots NAME-menu.png,
NAME-start.png and NAME-play.png go to $SIDE_BY_SIDE_OUT (the temporary folder by default),
taken outside the timed part: look at them to see that the run reached play.
"""
import json
import os
import subprocess
import sys
import tempfile
import time

PLAYED_SECONDS = 15


def main():
    name, enter, play, separator, *command = sys.argv[1:]
    assert separator == '--' and command, __doc__
    out = os.environ.get('SIDE_BY_SIDE_OUT', tempfile.gettempdir())
    library = os.environ['PRESENT_LIBRARY']
    server = subprocess.Popen(['Xvfb', '-displayfd', '1', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    game = None
    try:
        display = ':' + server.stdout.readline().decode().strip()
        with tempfile.TemporaryDirectory() as home:
            log = os.path.join(home, 'presented')
            env = dict(os.environ, DISPLAY=display, HOME=home, LIBGL_ALWAYS_SOFTWARE='1', LP_NUM_THREADS='2',
                       SDL_AUDIODRIVER='dummy', ALSOFT_DRIVERS='null')

            def shell(line):
                subprocess.run(line, shell=True, env=env, check=False)

            def screenshot(moment):
                shell(f'import -window root -trim +repage {out}/{name}-{moment}.png')

            def pictures():
                if not os.path.exists(log):
                    return []
                with open(log) as lines:
                    return [tuple(map(float, line.split())) for line in lines if line.endswith('\n')]

            launched = time.monotonic()
            game = subprocess.Popen(command, env=dict(env, LD_PRELOAD=library, PRESENT_LOG=log),
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            while not pictures():
                if game.poll() is not None or time.monotonic() - launched > 20:
                    sys.exit(f'{name}: no picture presented')
                time.sleep(0.02)
            time.sleep(3)
            screenshot('menu')
            shell(enter)
            time.sleep(2)
            screenshot('start')
            began = time.monotonic()
            while time.monotonic() - began < PLAYED_SECONDS:
                shell(play)
            ended = time.monotonic()
            screenshot('play')
            with open(f'/proc/{game.pid}/status') as status:
                peak = next(int(line.split()[1]) for line in status if line.startswith('VmHWM'))
            every = pictures()
            timed = [picture for picture in every if began <= picture[0] <= ended]
            gaps = sorted(later[0] - earlier[0] for earlier, later in zip(timed, timed[1:]))
            wall = timed[-1][0] - timed[0][0]
            cpu = timed[-1][1] - timed[0][1]
            print(json.dumps({
                'name': name,
                'first_frame_ms': round((every[0][0] - launched) * 1000),
                'peak_rss_mib': round(peak / 1024, 1),
                'fps': round(len(gaps) / wall, 1),
                'cpu_ms_per_frame': round(cpu / len(gaps) * 1000, 2),
                'cpu_percent': round(cpu / wall * 100),
                'p99_gap_ms': round(gaps[int(len(gaps) * 0.99)] * 1000, 1),
                'load': round(os.getloadavg()[0], 1),
            }))
            game.kill()
            game.wait()
    finally:
        if game is not None and game.poll() is None:
            game.kill()
        server.terminate()


if __name__ == '__main__':
    main()
