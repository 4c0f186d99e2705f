// Where the reading of a base takes its bytes from: the base files are given, for the time
// of one read, a stream in memory filled from the locked base file, from the flows gathered
// in a formatter, or the source formatter's own stream; afterwards their own file is given
// back.
#pragma once

#include <memory>

#include "core/base/ObjetInterfacable.h"
#include "core/serialisation/Formatter.h"
#include "model/basefiles/FichierZurUriz.h"

namespace qv {

struct IFournisseurFluxLecture : IInterface {
  QV_INTERFACE("{4E9B1C72-5A3D-4F06-8B2E-C71D09A6F385}");
  virtual void Preparer(IFichierZurUriz& AFichier) = 0;
  virtual void Terminer(IFichierZurUriz& AFichier) = 0;
};

class TFournisseurFluxLecture : public TAvecInterfaces<TObjetInterfacable, IFournisseurFluxLecture> {
public:
  TFournisseurFluxLecture() : TAvecInterfaces(true) {}
  ~TFournisseurFluxLecture() override;

  void Preparer(IFichierZurUriz& AFichier) override;
  void Terminer(IFichierZurUriz& AFichier) override;

protected:
  // The stream to read; nil: a memory stream made here.
  virtual TFlux* ObtenirFlux() { return nullptr; }
  virtual void RemplirFlux(TFlux& /*AFlux*/, IFichierZurUriz& /*AFichier*/) {}
  // After the read, before the file held before comes back.
  virtual void ApresLecture(TFlux& /*ALu*/, TFichierReseau& /*AFichier*/) {}

private:
  TFichierReseau* FAncien = nullptr;
  std::unique_ptr<TFichierReseau, TLibererObjet> FTemporaire;
  bool FPrepare = false;
};

// The whole locked base file, copied into memory.
class TFournisseurFluxLectureFichiersVerrouilles : public TFournisseurFluxLecture {
protected:
  void RemplirFlux(TFlux& AFlux, IFichierZurUriz& AFichier) override;
  // A torn tail cut off the copy by the read is cut off the file too, or the next
  // appends would land behind it and be lost.
  void ApresLecture(TFlux& ALu, TFichierReseau& AFichier) override;
};

// The flows a formatter gathered (IBinaryFormatter::LireFlux).
class TFournisseurFluxLectureFluxAgglomere : public TFournisseurFluxLecture {
public:
  explicit TFournisseurFluxLectureFluxAgglomere(IFormatter& ASource) : FSource(ASource) {}

protected:
  void RemplirFlux(TFlux& AFlux, IFichierZurUriz& AFichier) override;

private:
  IFormatter& FSource;
};

// The source formatter's own stream, read in place.
class TFournisseurFluxLectureFluxMemoireBrut : public TFournisseurFluxLecture {
public:
  explicit TFournisseurFluxLectureFluxMemoireBrut(IFormatter& ASource) : FSource(ASource) {}

protected:
  TFlux* ObtenirFlux() override { return &FSource.GetStream(); }

private:
  IFormatter& FSource;
};

}  // namespace qv
