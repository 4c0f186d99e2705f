// The state that the single-file store shares between its users: in one process for a store
// of its own, or between a server process and its client processes through named kernel
// objects (the shared record, the lock that guards it, the events of the protocol).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ErreurSysteme.h"
#include "platform/ObjetsNommes.h"

namespace qv {

enum class TypeModeMft : uint8_t { mftAutonome = 0, mftServeur = 1, mftClient = 2, mftCommitsAPart = 3 };

inline constexpr int32_t KMaxInterdictionsMft = 128;

struct TypeInterdictionsThreadMft {
  uint32_t IdThread = 0;
  int32_t NbInterdictions = 0;

  static TypeInterdictionsThreadMft Create(uint32_t AIdThread, int32_t ANbInterdictions) { return {AIdThread, ANbInterdictions}; }
};
using TypeInterdictionsMft = std::vector<TypeInterdictionsThreadMft>;

// Every process of a shared store relies on this layout (little-endian, 1,064 bytes).
struct TypeRecInfoPartageMft {
  uint8_t Signature[16];
  int32_t Version;
  int32_t RevisionFichier;
  int32_t NbBlocsFichier;
  uint8_t LectureInterdite;
  uint8_t EnErreur;
  uint8_t Zero[2];
  uint32_t IdThreadPersistance;
  int32_t NbInterdictions;
  TypeInterdictionsThreadMft Interdictions[KMaxInterdictionsMft];
};
static_assert(sizeof(TypeRecInfoPartageMft) == 1064);
static_assert(offsetof(TypeRecInfoPartageMft, LectureInterdite) == 28);
static_assert(offsetof(TypeRecInfoPartageMft, IdThreadPersistance) == 32);
static_assert(offsetof(TypeRecInfoPartageMft, Interdictions) == 40);

// A failure of the platform layer raised in the system's template, under the name of the
// call it stands for.
template <class F>
auto AppelPlateforme(const char* ANomAppel, F AFonction) {
  try {
    return AFonction();
  } catch (const platform::EAppelSysteme& E) {
    LeverErreurSysteme(ANomAppel, static_cast<uint32_t>(E.Code()));
  }
}

// Read and written only under the lock that CreerAccesInfoPartage gives.
class TInfoPartageMft {
public:
  virtual ~TInfoPartageMft();

  // The name under which the main file's mapping is published; empty: not published.
  virtual std::string GetNomFileMapping() const = 0;
  uint32_t GetIdThreadPersistance() const { return FRec->IdThreadPersistance; }
  void SetIdThreadPersistance(uint32_t AValeur) { FRec->IdThreadPersistance = AValeur; }
  int32_t GetRevisionFichier() const { return FRec->RevisionFichier; }
  virtual void SetRevisionFichier(int32_t AValeur) { FRec->RevisionFichier = AValeur; }
  int32_t GetNbBlocsFichier() const { return FRec->NbBlocsFichier; }
  virtual void SetNbBlocsFichier(int32_t AValeur) { FRec->NbBlocsFichier = AValeur; }
  TypeInterdictionsMft GetInterdictionsEcriture() const;
  void SetInterdictionsEcriture(const TypeInterdictionsMft& AValeur);
  bool GetEcritureInterdite() const { return FRec->NbInterdictions != 0; }
  bool GetLectureInterdite() const { return FRec->LectureInterdite != 0; }
  void SetLectureInterdite(bool AValeur) { FRec->LectureInterdite = AValeur; }
  bool GetEnErreur() const { return FRec->EnErreur != 0; }
  virtual void SetEnErreur(bool AValeur) { FRec->EnErreur = AValeur; }

  virtual std::unique_ptr<platform::TMutexPartage> CreerAccesInfoPartage() = 0;
  // Automatic reset.
  virtual std::unique_ptr<platform::TEvenementPartage> CreerEvtAutoriserEcriture() = 0;
  // Manual reset.
  virtual std::unique_ptr<platform::TEvenementPartage> CreerEvtAutoriserLecture() = 0;
  // Automatic reset.
  virtual std::unique_ptr<platform::TEvenementPartage> CreerEvtLectureDemandee() = 0;
  virtual void Initialiser() = 0;
  // The main file opened read-write (created when missing), or -1 when this side never
  // opens it.
  virtual int OuvrirFichier(const std::string& ANomFichier) = 0;

protected:
  TypeRecInfoPartageMft* FRec = nullptr;
};

// APrefixePartage names the shared objects of mftServeur and mftClient.
std::unique_ptr<TInfoPartageMft> CreerInfoPartageMft(TypeModeMft AMode, const std::string& APrefixePartage);

}  // namespace qv
