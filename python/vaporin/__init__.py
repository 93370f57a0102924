"""The state of moist air from any two of eight quantities, over whole numpy arrays.

The quantities are db (dry bulb), rh (relative humidity, %), vh (absolute humidity), sh
(humidity ratio), dp (dew point), enh (specific enthalpy), wb (wet bulb) and sv (specific
volume), in the engine's units (°C, %, g/m³, kg/kg(DA), kJ/kg, m³/kg) unless others are
chosen. Every result is bit for bit what the Vaporin window shows and what
``vaporin-calc --precision full`` prints for the same numbers.

The engine keeps no global state: calls may run at once in threads and in processes, a Dask
cluster's workers among them.
"""

import decimal
import numbers

import numpy as np

from . import _vaporin

__all__ = ["solve", "solve_frame", "StatusArray", "QUANTITIES", "STATUSES", "UNITS",
           "STANDARD_PRESSURE", "LEAST_PRESSURE"]

#: The eight quantities, in the order results are given.
QUANTITIES = tuple(_vaporin.quantities())
#: A row's status: "ok", "no-state", "out-of-range" or "bad-input", as vaporin-calc's batch.
STATUSES = tuple(_vaporin.statuses())
#: Each kind of unit and its units, spelled as vaporin-calc's options spell them.
UNITS = {kind: tuple(spellings) for kind, spellings in _vaporin.unit_kinds().items()}
#: The standard atmosphere, Pa.
STANDARD_PRESSURE = 101325.0
#: The lowest pressure solved, Pa: anything below is taken for a pressure in another unit.
LEAST_PRESSURE = 40000.0
#: The most threads a solve takes.
_MOST_THREADS = 2**31 - 1

_GROUPS = dict(zip(QUANTITIES, _vaporin.quantity_groups()))


def _named(quantities):
    """The quantities by their lower-case names, as vaporin-calc takes them in any case."""
    named = {}
    for name, values in quantities.items():
        lower = name.lower()
        if lower in named:
            raise ValueError(f"{lower} is given twice")
        named[lower] = values
    return named


def _pair(quantities):
    quantities = _named(quantities)
    unknown = [name for name in quantities if name not in _GROUPS]
    if unknown:
        raise ValueError(
            f"unknown quantity {unknown[0]!r}: the quantities are {', '.join(QUANTITIES)}")
    if len(quantities) != 2:
        given = ", ".join(quantities) or "none"
        raise ValueError(f"give exactly two quantities, not {len(quantities)} ({given})")
    (first, _), (second, _) = quantities.items()
    if _GROUPS[first] == _GROUPS[second]:
        raise ValueError(f"{first} and {second} name one quantity; give two different ones")
    # The engine reads a pair in the quantities' order.
    return sorted(quantities.items(), key=lambda item: QUANTITIES.index(item[0]))


def _unit_choices(units):
    if units is None:
        return {}
    if not isinstance(units, dict):
        raise ValueError(f"units must be a dict such as {{'temperature': 'F'}}, not {units!r}")
    choices = {}
    for kind, unit in units.items():
        name = str(kind).replace("-", "_")
        if name not in UNITS:
            raise ValueError(f"unknown kind of unit {kind!r}: the kinds are {', '.join(UNITS)}")
        if unit not in UNITS[name]:
            raise ValueError(
                f"unknown {name} unit {unit!r}: the units are {', '.join(UNITS[name])}")
        choices[name] = UNITS[name].index(unit)
    return choices


def _is_real(value):
    # None is a missing value, solved as NaN; a bool or a string is no number to solve.
    return value is None or (isinstance(value, (numbers.Real, decimal.Decimal))
                             and not isinstance(value, (bool, np.bool_)))


def _floats(name, values):
    """The values as float64, and the mask of a masked array (None otherwise).

    Only real numbers are taken: strings, bytes, booleans, complex numbers and times would
    otherwise be read as numbers without a word. A masked value is solved as NaN.
    """
    mask = None
    if np.ma.isMaskedArray(values):
        mask = np.ma.getmaskarray(values)
        values = values.data
    try:
        array = np.asarray(values)
    except ValueError as error:
        raise ValueError(f"{name} must be numbers: {error}") from None
    kind = array.dtype.kind
    if kind == "O" and all(_is_real(value) for value in array.flat):
        array = np.array([np.nan if value is None else float(value) for value in array.flat],
                         dtype=np.float64).reshape(array.shape)
    elif kind not in "iuf":
        raise TypeError(f"{name} must be real numbers, not {_kind_name(array)}")
    floats = array.astype(np.float64)
    if mask is not None and mask.any():
        floats = np.where(mask, np.nan, floats)
    return floats, mask


def _kind_name(array):
    names = {"U": "text", "S": "bytes", "b": "booleans", "c": "complex numbers",
             "m": "time spans", "M": "dates"}
    if array.dtype.kind in names:
        return names[array.dtype.kind]
    kinds = sorted({type(value).__name__ for value in array.flat if not _is_real(value)})
    return ", ".join(kinds)


def _threads(threads):
    if (isinstance(threads, bool) or not isinstance(threads, (int, np.integer))
            or not 1 <= threads <= _MOST_THREADS):
        raise ValueError(
            f"threads must be a whole number from 1 to {_MOST_THREADS}, not {threads!r}")
    return int(threads)


def _pascals(pressure):
    # A pressure in kPa, bar or psi by mistake would make every row bad input without a word.
    pressure, mask = _floats("pressure", pressure)
    low = pressure[pressure < LEAST_PRESSURE]
    if low.size:
        raise ValueError(
            f"pressure is in pascals, {LEAST_PRESSURE:,.0f} Pa or more: {low.flat[0]!r} is too "
            f"low (the standard atmosphere is {STANDARD_PRESSURE:,.0f} Pa, not 101.325)")
    return pressure, mask


class StatusArray(np.ndarray):
    """Each row's status as a one-byte code into ``STATUSES``.

    Compares with a status's name as a string array would (``status == "ok"``), gives the name
    of a single row (``status[0]``), and iterates, lists and prints by name; ``names()`` is the
    whole array as strings, ``codes()`` as plain uint8.
    """

    def _code(self, name):
        if name not in STATUSES:
            raise ValueError(f"unknown status {name!r}: the statuses are {', '.join(STATUSES)}")
        return STATUSES.index(name)

    def _compare(self, other, equal):
        codes = self.view(np.ndarray)
        if isinstance(other, str):
            other = self._code(other)
        elif isinstance(other, StatusArray):
            other = other.view(np.ndarray)
        elif isinstance(other, np.ndarray) and other.dtype.kind == "U":
            other = np.vectorize(self._code, otypes=[np.uint8])(other)
        return codes == other if equal else codes != other

    def __eq__(self, other):
        return self._compare(other, True)

    def __ne__(self, other):
        return self._compare(other, False)

    __hash__ = None

    def __getitem__(self, index):
        item = super().__getitem__(index)
        if isinstance(item, np.ndarray):
            return item
        return STATUSES[int(item)]

    def __iter__(self):
        if self.ndim == 0:
            raise TypeError("iteration over a 0-d array")
        for index in range(len(self)):
            yield self[index]

    def codes(self):
        return self.view(np.ndarray)

    def names(self):
        return np.array(STATUSES)[self.view(np.ndarray)]

    def tolist(self):
        return self.names().tolist()

    def __repr__(self):
        return f"StatusArray({self.names().tolist()!r})"

    def __str__(self):
        return str(self.names())


def _solve_arrays(quantities, pressure, units, threads):
    (first, a), (second, b) = _pair(quantities)
    choices = _unit_choices(units)
    threads = _threads(threads)
    read = [_floats(first, a), _floats(second, b), _pascals(pressure)]
    arrays = [array for array, _ in read]
    try:
        a, b, p = np.broadcast_arrays(*arrays)
    except ValueError:
        shapes = ", ".join(f"{name} {array.shape}"
                           for name, array in zip((first, second, "pressure"), arrays))
        raise ValueError(f"the shapes do not broadcast together: {shapes}") from None
    shape = a.shape
    # A row is masked where any of its inputs is.
    masks = [np.broadcast_to(mask, shape) for _, mask in read if mask is not None]
    mask = np.logical_or.reduce(masks) if masks else None
    values, status = _vaporin.solve_arrays(
        QUANTITIES.index(first), np.ascontiguousarray(a).reshape(-1),
        QUANTITIES.index(second), np.ascontiguousarray(b).reshape(-1),
        np.ascontiguousarray(p).reshape(-1), choices, threads)
    return shape, values, status, mask


def solve(*, pressure=STANDARD_PRESSURE, units=None, threads=1, **quantities):
    """Solves the state of moist air from two quantities given by name.

    ``vaporin.solve(db=25, rh=50)`` or ``vaporin.solve(wb=wet_bulbs, sv=0.85, pressure=p)``:
    any two of db, rh, vh, sh, dp, enh, wb and sv (sh and dp are one quantity, names in any
    letter case), each a number or an array; they broadcast against each other and against
    ``pressure``.

    pressure: the atmospheric pressure in Pa, taken as whole pascals, 40,000 to 120,000; one
        below 40,000 Pa is an error (a pressure in kPa by mistake), one above is bad input.
    units: a dict choosing units by kind, spelled as vaporin-calc's options spell them, for
        example ``{"temperature": "F", "enthalpy": "Btu/lb"}``; see ``vaporin.UNITS``. The
        engine's units otherwise. Inputs and results are both in these units.
    threads: how many threads share the work (the GIL is released while they solve).

    Returns a dict of the eight quantities, float64 arrays of the broadcast shape (NaN where
    there is no state), and "status", a ``StatusArray`` (a byte a row) of "ok", "no-state" (no
    air has these two values), "out-of-range" (beyond the calculation's range) or "bad-input"
    (NaN or infinite, a relative humidity outside 0 to 100 %, a pressure above 120,000 Pa).
    Where an input is a masked array, the eight are masked arrays too, masked (and "bad-input")
    where any input is.

    Raises TypeError for an input that is not real numbers (text, bytes, booleans, complex
    numbers, times); ValueError for an unknown quantity or unit, for not exactly two quantities, for a
    pressure below 40,000 Pa, and for shapes that do not broadcast; KeyboardInterrupt on
    Ctrl+C, within a fraction of a second.
    """
    shape, values, status, mask = _solve_arrays(quantities, pressure, units, threads)
    result = {name: values[index].reshape(shape) for index, name in enumerate(QUANTITIES)}
    if mask is not None:
        result = {name: np.ma.masked_array(value, mask=mask) for name, value in result.items()}
    result["status"] = status.reshape(shape).view(StatusArray)
    return result


def _column(frame, name):
    # A column of numbers, its missing values (None, NaN, pandas' NA) as NaN; any other column,
    # text that looks like numbers included, is refused as solve refuses it.
    from pandas.api import types

    column = frame[name]
    if (not types.is_numeric_dtype(column) or types.is_bool_dtype(column)
            or types.is_complex_dtype(column)):
        raise TypeError(f"column {name!r} must hold real numbers, not {column.dtype}")
    return column.to_numpy(dtype=np.float64, na_value=np.nan)


def solve_frame(frame, inputs=("db", "rh"), *, pressure=STANDARD_PRESSURE, units=None,
                threads=1):
    """Solves every row of a pandas DataFrame.

    inputs: the two columns to solve from, named as the quantities they hold.
    pressure: Pa, a number, an array of the frame's length, or the name of a column.
    units, threads: as for ``solve``.

    Returns a new frame sharing the input's other columns, with the eight quantities (the
    two input columns replaced by their solved values, as vaporin-calc's batch does) and a
    categorical "status" column. The input frame is left as it is.
    """
    import pandas as pd

    if isinstance(inputs, str) or len(inputs) != 2:
        raise ValueError(f"inputs must name two columns, such as ('db', 'rh'), not {inputs!r}")
    for name in inputs:
        if name not in frame.columns:
            raise ValueError(f"the frame has no column {name!r}")
    if isinstance(pressure, str):
        if pressure not in frame.columns:
            raise ValueError(f"the frame has no pressure column {pressure!r}")
        pressure = _column(frame, pressure)
    quantities = {name: _column(frame, name) for name in inputs}
    _, values, codes, _ = _solve_arrays(quantities, pressure, units, threads)
    solved = frame.copy(deep=False)
    for index, name in enumerate(QUANTITIES):
        solved[name] = values[index]
    solved["status"] = pd.Categorical.from_codes(codes, categories=STATUSES)
    return solved
