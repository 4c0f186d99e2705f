// Auxiliary planning bases: a second base in memory that no client sees (a copy of the
// published base to try a change on, a teacher's file, any base file a service reads). Read
// only, never published, no tasks, journals or notifications, only the common services; and
// the copy of a loaded base in memory.
#pragma once

#include "base/planning/BaseXiQV.h"
#include "base/serveur/ZurUrizClientServeurQV.h"

namespace qv {

class TInstanciateurBaseAuxiliaire : public TCustomInstanciateurBaseQV {
public:
  // Any of them may be nil.
  TInstanciateurBaseAuxiliaire(TRef<IInterface> AMemorisationJetonLogin, TRef<IInformationApplication> AInformationApplication,
                               TRef<IAfficheurTrace> AAfficheurTrace, TRef<IAccesseurLectureSessionCourante> AAccesseurSession,
                               TRef<INotifieurEventImpactantSession> ANotifieurSession);

  void CreerBase(int32_t ANumero, TBaseXi*& ABaseXi, TZurUriz*& AZurUriz) override;
  // An auxiliary base joins no public interlocutor.
  IInterlocuteur* InterlocuteurPublic() override { return nullptr; }
  void ModesOuvertureParDefaut(std::vector<TypeModeOuvertureFichier>& AModes, TZurUriz* AZurUriz) override;
  // The common services; the base is not published.
  void ReactiverInterlocuteur(TZurUriz* AZurUriz) override;
  void ApresLectureBase(TZurUriz* AZurUriz) override;

protected:
  virtual TZurUrizClientServeurQV* CreerZurUriz(int32_t ANumero, TBaseXiQV* ABaseXiQV);

private:
  TRef<IInformationApplication> FInformationApplication;
  TRef<IAccesseurLectureSessionCourante> FAccesseurSession;
  TRef<INotifieurEventImpactantSession> FNotifieurSession;
};

// A teacher's file: its stored base has option bit 2.
class TInstanciateurBaseAuxiliaireFichierProf : public TInstanciateurBaseAuxiliaire {
public:
  using TInstanciateurBaseAuxiliaire::TInstanciateurBaseAuxiliaire;

protected:
  TZurUrizClientServeurQV* CreerZurUriz(int32_t ANumero, TBaseXiQV* ABaseXiQV) override;
};

struct IFournisseurInstanciateurBaseAuxiliaire : IInterface {
  QV_INTERFACE("{5A93D1E7-2C46-4B80-9F15-E6C07A3B8D21}");
  virtual TRef<IInstanciateurBase> CreerInstanciateur() = 0;
};

class TFournisseurInstanciateurBaseAuxiliaireQV
    : public TAvecInterfaces<TObjetInterfacable, IFournisseurInstanciateurBaseAuxiliaire> {
public:
  TFournisseurInstanciateurBaseAuxiliaireQV(TRef<IInterface> AMemorisationJetonLogin,
                                            TRef<IInformationApplication> AInformationApplication,
                                            TRef<IAfficheurTrace> AAfficheurTrace,
                                            TRef<IAccesseurLectureSessionCourante> AAccesseurSession,
                                            TRef<INotifieurEventImpactantSession> ANotifieurSession);
  TRef<IInstanciateurBase> CreerInstanciateur() override;

private:
  TRef<IInterface> FMemorisationJetonLogin;
  TRef<IInformationApplication> FInformationApplication;
  TRef<IAfficheurTrace> FAfficheurTrace;
  TRef<IAccesseurLectureSessionCourante> FAccesseurSession;
  TRef<INotifieurEventImpactantSession> FNotifieurSession;
};

// The instance number of the copies made by CopierBase.
inline constexpr int32_t KNumeroBaseCopie = 123;

// An auxiliary instancier for copies, with the process's application information.
TRef<IInstanciateurBase> InstanciateurBaseCopie(TRef<IAccesseurLectureSessionCourante> AAccesseurSession);
// The loaded planning base AZurUriz copied in memory: the copy's stored base and its base,
// both the caller's (to close with FermerBaseCopie). A failure after the copy is made leaves
// it in ACopie for the caller to close.
void CopierBase(TZurUriz& AZurUriz, TZurUrizClientServeurQV*& ACopie, TBaseXiQV*& ABaseXiQV);
// Closes and frees a copy and then its base; nil does nothing.
void FermerBaseCopie(TZurUriz* AZurUriz);

}  // namespace qv
