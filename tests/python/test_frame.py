import numpy as np
import pandas as pd
import pytest

import vaporin
from conftest import same_bits


def test_a_frame_gets_the_eight_quantities_and_a_status_and_keeps_its_other_columns():
    frame = pd.DataFrame({"sensor": ["a", "b", "c"], "db": [25.0, 30.0, np.nan],
                          "rh": [50.0, 60.0, 40.0], "p": [101325.0, 83524.0, 101325.0]})
    before = frame.copy()
    solved = vaporin.solve_frame(frame, inputs=("db", "rh"), pressure="p")
    pd.testing.assert_frame_equal(frame, before)
    assert list(solved.columns) == ["sensor", "db", "rh", "p", "vh", "sh", "dp", "enh", "wb",
                                    "sv", "status"]
    assert list(solved["status"]) == ["ok", "ok", "bad-input"]
    assert solved["status"].dtype == "category"
    one = vaporin.solve(db=30.0, rh=60.0, pressure=83524.0)
    for name in vaporin.QUANTITIES:
        assert same_bits(solved[name].iloc[1], one[name])
    # The sensor column is the input's own, not a copy.
    assert np.shares_memory(solved["sensor"].to_numpy(), frame["sensor"].to_numpy())


def test_frame_inputs_in_any_order_and_units():
    frame = pd.DataFrame({"rh": [50.0], "db": [77.0]})
    solved = vaporin.solve_frame(frame, inputs=("rh", "db"), units={"temperature": "F"})
    # By hand: 77 °F = 25 °C; its dew point at 50 % is 13.86 °C = 56.95 °F.
    assert solved["dp"].iloc[0] == pytest.approx(56.95, abs=0.02)


def test_a_column_that_does_not_hold_numbers_is_refused():
    frame = pd.DataFrame({"db": ["25", "30"], "rh": [50.0, 60.0], "on": [True, False]})
    with pytest.raises(TypeError, match="column 'db' must hold real numbers, not object"):
        vaporin.solve_frame(frame)
    with pytest.raises(TypeError, match="column 'on' must hold real numbers, not bool"):
        vaporin.solve_frame(frame.assign(db=[25.0, 30.0]), pressure="on")
    # pandas' own missing values are missing, solved as bad input.
    nullable = pd.DataFrame({"db": pd.array([25, None], dtype="Int64"), "rh": [50.0, 50.0]})
    assert vaporin.solve_frame(nullable)["status"].tolist() == ["ok", "bad-input"]


@pytest.mark.parametrize("inputs, pressure, message", [
    (("db",), 101325.0, "inputs must name two columns"),
    ("db", 101325.0, "inputs must name two columns"),
    (("db", "wb"), 101325.0, "the frame has no column 'wb'"),
    (("db", "rh"), "altitude", "the frame has no pressure column 'altitude'"),
    (("db", "rh"), [1e5, 1e5, 1e5], "the shapes do not broadcast together"),
])
def test_frame_errors_name_what_is_missing(inputs, pressure, message):
    frame = pd.DataFrame({"db": [20.0, 25.0], "rh": [50.0, 60.0]})
    with pytest.raises(ValueError, match=message):
        vaporin.solve_frame(frame, inputs=inputs, pressure=pressure)
