import itertools
import os
import signal
import subprocess
import sys
import time

import numpy as np
import pytest

import vaporin
from conftest import same_bits

PRESSURES = (101325.0, 83524.0, 60000.0)


def _random_states(count, seed):
    """Solved states from random dry bulbs and relative humidities: the eight values each."""
    random = np.random.default_rng(seed)
    states = vaporin.solve(db=random.uniform(-20.0, 60.0, count),
                           rh=random.uniform(2.0, 100.0, count))
    assert (states["status"] == "ok").all()
    return states


def _pairs():
    """The 21 pairs of the seven quantities, the humidity ratio given as a dew point in every
    other pair that has it."""
    groups = ["db", "rh", "vh", "sh", "enh", "wb", "sv"]
    pairs = list(itertools.combinations(groups, 2))
    return [tuple("dp" if name == "sh" and i % 2 else name for name in pair)
            for i, pair in enumerate(pairs)]


def test_every_pair_at_three_pressures_is_bit_for_bit_what_vaporin_calc_prints(calc):
    # 21 pairs x 3 pressures x 160 states: about 10,000, a tenth of them moved off any air
    # state so that refusals are compared too.
    per_run = 160
    states = _random_states(per_run, 2026)
    random = np.random.default_rng(12)
    compared = {"ok": 0, "refused": 0}
    for first, second in _pairs():
        for pressure in PRESSURES:
            a = states[first] * (1.0 + random.uniform(-1e-3, 1e-3, per_run))
            b = states[second] * np.where(random.random(per_run) < 0.1,
                                          random.uniform(0.0, 3.0, per_run), 1.0)
            expected = calc(first, second, a, b, pressure)
            got = vaporin.solve(**{first: a, second: b}, pressure=pressure)
            assert list(got["status"]) == list(expected["status"]), (first, second, pressure)
            for name in vaporin.QUANTITIES:
                assert same_bits(got[name], expected[name]), (first, second, pressure, name)
            ok = int((got["status"] == "ok").sum())
            compared["ok"] += ok
            compared["refused"] += per_run - ok
    # Both kinds of rows were met (the states solved at sea level leave the air at 60 kPa now
    # and then), or the comparison says little.
    assert compared["ok"] > 7000 and compared["refused"] > 500, compared


@pytest.mark.parametrize("units", [
    {"temperature": "F", "enthalpy": "Btu/lb", "humidity_ratio": "gr/lb",
     "abs_humidity": "gr/ft3", "volume": "ft3/lb"},
    {"temperature": "K", "enthalpy": "kcal/kg", "humidity_ratio": "g/kg"},
])
def test_units_are_read_and_given_as_vaporin_calc_reads_and_prints_them(calc, units):
    states = vaporin.solve(db=np.linspace(-10.0, 50.0, 40), rh=np.linspace(5.0, 95.0, 40),
                           units=units)
    for first, second in (("db", "rh"), ("wb", "sv"), ("dp", "enh"), ("vh", "db")):
        expected = calc(first, second, states[first], states[second], 83524.0, units)
        got = vaporin.solve(**{first: states[first], second: states[second]},
                            pressure=83524.0, units=units)
        assert list(got["status"]) == list(expected["status"])
        for name in vaporin.QUANTITIES:
            assert same_bits(got[name], expected[name]), (first, second, name)
    # By hand: 77 °F is 25 °C, whose humidity ratio at 50 % is 0.009884 kg/kg, 69.19 gr/lb.
    one = vaporin.solve(db=77.0, rh=50.0, units={"temperature": "F", "humidity_ratio": "gr/lb"})
    assert one["sh"] == pytest.approx(0.009884 * 7000.0, abs=0.01)


def test_scalars_arrays_and_pressures_broadcast_together():
    pressures = np.array([[101325.0], [83524.0], [60000.0]])
    dry_bulbs = np.array([0.0, 10.0, 20.0, 30.0])
    grid = vaporin.solve(db=dry_bulbs, rh=50.0, pressure=pressures)
    assert grid["sh"].shape == grid["status"].shape == (3, 4)
    for i, j in itertools.product(range(3), range(4)):
        one = vaporin.solve(db=dry_bulbs[j], rh=50, pressure=pressures[i, 0])
        assert one["sh"].shape == ()
        assert same_bits(grid["sh"][i, j], one["sh"])
    # By hand: 20 °C, 50 %: pws 2.3389 kPa, w = 0.622 x 1.1695 / (p - 1.1695).
    assert grid["sh"][0, 2] == pytest.approx(0.622 * 1.1695 / (101.325 - 1.1695), rel=2e-3)
    assert grid["sh"][1, 2] == pytest.approx(0.622 * 1.1695 / (83.524 - 1.1695), rel=2e-3)


def test_bad_elements_are_a_status_never_an_exception():
    got = vaporin.solve(db=[25.0, np.nan, np.inf, 25.0, 25.0, 25.0, 25.0],
                        rh=[50.0, 50.0, 50.0, -np.inf, 150.0, 50.0, 50.0],
                        pressure=[101325.0] * 5 + [np.nan, 200000.0])
    assert list(got["status"]) == ["ok"] + ["bad-input"] * 6
    assert np.isnan(got["db"][1:]).all()
    # A wet bulb above the dry bulb is no air; a dry bulb of 10^300 °C is past the range.
    assert vaporin.solve(db=20.0, wb=25.0)["status"] == "no-state"
    assert vaporin.solve(db=1e300, rh=50.0)["status"] == "out-of-range"
    assert vaporin.solve(db=np.array([]), rh=50.0)["db"].shape == (0,)


@pytest.mark.parametrize("arguments, message", [
    ({"db": 25, "rhh": 50}, "unknown quantity 'rhh': the quantities are db, rh, vh, sh, dp, "
                            "enh, wb, sv"),
    ({"db": 25}, r"give exactly two quantities, not 1 \(db\)"),
    ({}, r"give exactly two quantities, not 0 \(none\)"),
    ({"db": 25, "rh": 50, "wb": 20}, r"give exactly two quantities, not 3 \(db, rh, wb\)"),
    ({"sh": 0.01, "dp": 14}, "sh and dp name one quantity; give two different ones"),
    ({"db": [1, 2, 3], "rh": [1, 2]}, r"the shapes do not broadcast together: db \(3,\), "
                                      r"rh \(2,\), pressure \(\)"),
    ({"db": 25, "rh": 50, "pressure": [1e5, 1e5]}, None),
    ({"db": [[1, 2], [3]], "rh": 50}, "db must be numbers"),
    ({"db": 25, "rh": 50, "units": {"temprature": "F"}}, "unknown kind of unit 'temprature'"),
    ({"db": 25, "rh": 50, "units": {"temperature": "°F"}},
     r"unknown temperature unit '°F': the units are C, F, K"),
    ({"db": 25, "rh": 50, "units": "F"}, "units must be a dict"),
    ({"db": 25, "rh": 50, "threads": 0}, "threads must be a whole number from 1 to"),
    ({"db": 25, "rh": 50, "threads": 2**64}, "threads must be a whole number from 1 to"),
    # kPa by mistake: every row would be bad input.
    ({"db": 25, "rh": 50, "pressure": 101.325},
     r"pressure is in pascals, 40,000 Pa or more: 101.325 is too low"),
    ({"db": 25, "rh": 50, "pressure": [101325.0, 1.01325]}, "pressure is in pascals"),
    ({"db": 25, "DB": 26}, "db is given twice"),
])
def test_wrong_arguments_are_value_errors_that_say_what_is_wrong(arguments, message):
    if message is None:  # a pressure array broadcasts against scalars
        assert vaporin.solve(**arguments)["db"].shape == (2,)
        return
    with pytest.raises(ValueError, match=message):
        vaporin.solve(**arguments)


@pytest.mark.parametrize("arguments, message", [
    ({"db": "25", "rh": 50}, "db must be real numbers, not text"),
    ({"db": 25, "rh": b"50"}, "rh must be real numbers, not bytes"),
    ({"db": ["25", 26], "rh": 50}, "db must be real numbers, not text"),
    ({"db": [25, "26"], "rh": 50}, "db must be real numbers, not text"),
    ({"db": np.array([25, "x"], dtype=object), "rh": 50}, "db must be real numbers, not str"),
    ({"db": np.array([25 + 1j]), "rh": 50}, "db must be real numbers, not complex numbers"),
    ({"db": 25 + 0j, "rh": 50}, "db must be real numbers, not complex numbers"),
    ({"db": np.timedelta64(25, "s"), "rh": 50}, "db must be real numbers, not time spans"),
    ({"db": np.datetime64("2026-12-13"), "rh": 50}, "db must be real numbers, not dates"),
    ({"db": True, "rh": 50}, "db must be real numbers, not booleans"),
    ({"db": 25, "rh": 50, "pressure": "101325"}, "pressure must be real numbers, not text"),
])
def test_what_is_not_a_real_number_is_a_type_error_naming_the_argument(arguments, message):
    with pytest.raises(TypeError, match=message):
        vaporin.solve(**arguments)


def test_real_numbers_of_any_kind_and_missing_values_are_taken():
    from decimal import Decimal
    from fractions import Fraction
    expected = vaporin.solve(db=25.0, rh=50.0)["sh"]
    for db in (25, np.int8(25), np.float32(25), Decimal("25"), Fraction(50, 2)):
        assert vaporin.solve(db=db, rh=50)["sh"] == expected
    solved = vaporin.solve(db=[25, None], rh=50)
    assert solved["sh"][0] == expected
    assert np.isnan(solved["sh"][1]) and solved["status"][1] == "bad-input"


def test_a_masked_value_gives_a_masked_result():
    db = np.ma.masked_array([25.0, 999.0, 30.0], mask=[False, True, False])
    solved = vaporin.solve(db=db, rh=np.ma.masked_array([50.0, 50.0, 50.0], mask=[0, 0, 1]))
    for name in vaporin.QUANTITIES:
        assert isinstance(solved[name], np.ma.MaskedArray)
        assert solved[name].mask.tolist() == [False, True, True]
    assert solved["db"][0] == 25.0
    assert solved["status"].tolist() == ["ok", "bad-input", "bad-input"]
    # Nothing masked: masked arrays still, every value solved.
    unmasked = vaporin.solve(db=np.ma.masked_array([25.0]), rh=50.0)
    assert unmasked["db"].tolist() == [25.0]


def test_threads_share_the_work_and_give_the_same_bits():
    random = np.random.default_rng(5)
    dry_bulbs = random.uniform(-10.0, 50.0, 20001)
    wet_bulbs = dry_bulbs - random.uniform(-1.0, 15.0, dry_bulbs.size)
    one = vaporin.solve(db=dry_bulbs, wb=wet_bulbs)
    for threads in (2, 7):
        many = vaporin.solve(db=dry_bulbs, wb=wet_bulbs, threads=threads)
        assert (many["status"] == one["status"]).all()
        for name in vaporin.QUANTITIES:
            assert same_bits(many[name], one[name])


def test_names_are_taken_in_any_letter_case_as_vaporin_calc_takes_them():
    upper = vaporin.solve(DB=25.0, Rh=50.0)
    lower = vaporin.solve(db=25.0, rh=50.0)
    for name in vaporin.QUANTITIES:
        assert same_bits(upper[name], lower[name])
    assert vaporin.solve(DB=25.0, WB=18.0)["status"] == "ok"


def test_the_status_takes_a_byte_a_row_and_reads_by_name():
    got = vaporin.solve(db=[25.0, 20.0, np.nan], wb=[18.0, 25.0, 10.0])
    status = got["status"]
    assert isinstance(status, vaporin.StatusArray)
    assert status.dtype == np.uint8 and status.nbytes == 3
    assert list(status) == ["ok", "no-state", "bad-input"]
    assert status.tolist() == ["ok", "no-state", "bad-input"]
    assert status[1] == "no-state"
    assert list(status == "ok") == [True, False, False]
    assert list(status != "ok") == [False, True, True]
    assert list(status == np.array(["ok", "ok", "bad-input"])) == [True, False, True]
    assert list(status.names()) == ["ok", "no-state", "bad-input"]
    assert [vaporin.STATUSES[code] for code in status.codes()] == list(status)
    assert "no-state" in repr(status)
    with pytest.raises(ValueError, match="unknown status 'fine'"):
        status == "fine"  # noqa: B015


# A child that solves a few million rows, told to stop with Ctrl+C's signal once it has begun.
INTERRUPTED = """
import sys, numpy as np, vaporin
rows = np.linspace(-10.0, 50.0, 4_000_000)
print("solving", flush=True)
try:
    vaporin.solve(db=rows, wb=rows - 3.0)
    print("finished", flush=True)
except KeyboardInterrupt:
    print("interrupted", flush=True)
"""


def test_ctrl_c_stops_a_long_solve_at_once():
    child = subprocess.Popen([sys.executable, "-c", INTERRUPTED], stdout=subprocess.PIPE,
                             env=dict(os.environ), text=True)
    assert child.stdout.readline().strip() == "solving"
    time.sleep(0.5)
    child.send_signal(signal.SIGINT)
    sent = time.monotonic()
    rest = child.communicate(timeout=120)[0]
    # The whole solve takes seconds; a look at the signals comes every block of rows.
    assert rest.strip() == "interrupted"
    assert time.monotonic() - sent < 3.0


# Far more threads than the system will start within a small address space: the solve uses those
# it gets and the rest of the work is done all the same.
TOO_MANY_THREADS = """
import resource, numpy as np, vaporin
resource.setrlimit(resource.RLIMIT_AS, (4_000_000_000, 4_000_000_000))
rows = np.linspace(-10.0, 50.0, 20_000)
one = vaporin.solve(db=rows, rh=50.0)
many = vaporin.solve(db=rows, rh=50.0, threads=1000)
print(bool((one["status"] == many["status"]).all() and np.array_equal(one["sh"], many["sh"])))
"""


def test_threads_the_system_will_not_start_leave_their_work_to_the_others():
    done = subprocess.run([sys.executable, "-c", TOO_MANY_THREADS], capture_output=True,
                          text=True, timeout=300, env=dict(os.environ))
    assert done.returncode == 0, done.stderr
    assert done.stdout.strip() == "True"
